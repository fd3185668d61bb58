// AdService: what the game asks of the interstitial and banner ad network. Notifications arrive on the main
// thread, from an engine hook of the frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/callback_list.h"

namespace platform {

// Where a banner sits. The numbers are the engine's nine-anchor values (upper left 0 ... lower right 8), so
// an anchor held as that value converts directly; the middle row is not a banner position.
enum class BannerAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

enum class BannerSize {
  Banner = 1,
  SmartBanner = 2,  // full width, height chosen by the network
  FullBanner = 3,
  Leaderboard = 4,
  MediumRectangle = 5,
};

// Names one banner of the service; a default-made id names none.
struct BannerId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const BannerId&) const = default;
};

// An in-app purchase that a shown interstitial asks the game about. The game answers with Resolve.
class InAppRequest {
 public:
  explicit InAppRequest(std::string productId) : productId_(std::move(productId)) {}

  const std::string& productId() const { return productId_; }
  // The first answer counts; a second one is a logged warning.
  void Resolve(bool success);
  bool resolved() const { return resolved_; }
  bool succeeded() const { return success_; }

 private:
  std::string productId_;
  bool resolved_ = false;
  bool success_ = false;
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual bool isInitialized() const = 0;
  // `appId` is configuration from the game; it is never logged.
  virtual void Initialize(std::string_view appId) = 0;

  // Banners. A banner starts loading when made; it is hidden until it has loaded, and after loading it shows
  // by itself only while its show-on-load flag is set (the default).
  virtual BannerId CreateBanner(BannerAnchor anchor, BannerSize size) = 0;
  // The loaded notification of banner `id` (raised once, with that id); nullptr for an unknown id. The list
  // lives as long as the banner: do not keep the pointer.
  virtual CallbackList<BannerId>* bannerLoaded(BannerId id) = 0;
  virtual void SetBannerShowOnLoad(BannerId id, bool showOnLoad) = 0;
  // Show before loading makes the banner appear once it has loaded.
  virtual void ShowBanner(BannerId id) = 0;
  virtual void HideBanner(BannerId id) = 0;
  virtual void DestroyBanner(BannerId id) = 0;
  virtual bool IsBannerVisible(BannerId id) const = 0;
  virtual bool IsBannerLoaded(BannerId id) const = 0;

  // Interstitials. A request loads one (the loaded notification follows); a shown interstitial is used up,
  // and its closed notification comes when the player leaves it.
  virtual void StartInterstitial() = 0;
  virtual void RequestInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  // Not ready, or one already showing: a logged warning and nothing else.
  virtual void ShowInterstitial() = 0;
  virtual CallbackList<>& interstitialLoaded() = 0;
  virtual CallbackList<>& interstitialClosed() = 0;
  // The request stays valid for the length of the call only.
  virtual CallbackList<InAppRequest&>& inAppRequested() = 0;
};

}  // namespace platform
