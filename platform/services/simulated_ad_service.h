// SimulatedAdService: the interstitial and banner network of the desktop and the tests. Loads, shows and
// closes are scripted (readiness, delays) and counted; time runs on the engine's unscaled clock, because ads
// keep going while the game is paused.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.h"
#include "platform/services/ad_service.h"

namespace platform {

class SimulatedAdService final : public AdService {
 public:
  explicit SimulatedAdService(const Time& clock) : clock_(clock) {}

  // Scripting; seconds are unscaled.

  // From a request to a ready interstitial.
  float loadSeconds = 0;
  // How long a shown interstitial stays before it closes by itself; negative: until CloseInterstitial().
  float closeSeconds = 1.0f;
  // From CreateBanner to the banner's loaded notification.
  float bannerLoadSeconds = 0.5f;

  // Ready makes an interstitial ready now (raising the loaded notification) and lets later requests load;
  // unready drops the loaded one and makes requests come back empty until set ready again.
  void SetInterstitialReady(bool ready);
  // Ends the showing interstitial as its close button would. False (and a warning) when none is showing.
  bool CloseInterstitial();
  // Raises the in-app request notification as a showing interstitial would.
  const InAppRequest& SimulateInAppRequest(std::string_view productId);

  // State for tests and the desktop's ad card.
  const std::string& appId() const { return appId_; }
  bool isInterstitialStarted() const { return started_; }
  bool isInterstitialShowing() const { return showing_; }
  // Seconds the showing interstitial has been up.
  float interstitialElapsed() const;
  int interstitialRequests() const { return requests_; }
  int interstitialShows() const { return shows_; }
  int bannersCreated() const { return bannersCreated_; }
  const std::deque<InAppRequest>& inAppRequests() const { return inAppRequests_; }

  struct BannerState {
    BannerId id;
    BannerAnchor anchor;
    BannerSize size;
    bool loaded;
    bool visible;
  };
  // The live banners, oldest first (the desktop draws the visible ones as a strip).
  std::size_t bannerCount() const;
  BannerState banner(std::size_t index) const;

  // Completes loads and closes that are due; the services' frame hook runs it.
  void Tick();

  // AdService.
  bool isInitialized() const override { return initialized_; }
  void Initialize(std::string_view appId) override;
  BannerId CreateBanner(BannerAnchor anchor, BannerSize size) override;
  CallbackList<BannerId>* bannerLoaded(BannerId id) override;
  void SetBannerShowOnLoad(BannerId id, bool showOnLoad) override;
  void ShowBanner(BannerId id) override;
  void HideBanner(BannerId id) override;
  void DestroyBanner(BannerId id) override;
  bool IsBannerVisible(BannerId id) const override;
  bool IsBannerLoaded(BannerId id) const override;
  void StartInterstitial() override { started_ = true; }
  void RequestInterstitial() override;
  bool IsInterstitialReady() const override { return ready_; }
  void ShowInterstitial() override;
  CallbackList<>& interstitialLoaded() override { return interstitialLoaded_; }
  CallbackList<>& interstitialClosed() override { return interstitialClosed_; }
  CallbackList<InAppRequest&>& inAppRequested() override { return inAppRequested_; }

 private:
  struct Banner {
    BannerId id;
    BannerAnchor anchor;
    BannerSize size;
    float createdAt;
    bool showOnLoad = true;
    bool wantVisible = false;
    bool loaded = false;
    bool destroyed = false;
    CallbackList<BannerId> loadedList;
  };

  Banner* Find(BannerId id);
  const Banner* Find(BannerId id) const;
  Banner* FindOrWarn(BannerId id);
  void DropDestroyedBanners();

  const Time& clock_;
  std::string appId_;
  bool initialized_ = false;
  bool started_ = false;

  bool fill_ = true;
  bool ready_ = false;
  bool loading_ = false;
  float requestedAt_ = 0;
  bool showing_ = false;
  float shownAt_ = 0;
  int requests_ = 0;
  int shows_ = 0;
  CallbackList<> interstitialLoaded_;
  CallbackList<> interstitialClosed_;
  CallbackList<InAppRequest&> inAppRequested_;
  std::deque<InAppRequest> inAppRequests_;  // a deque keeps the records in place while handlers add more

  // Behind pointers so a handler may make or destroy banners while a loaded list runs.
  std::vector<std::unique_ptr<Banner>> banners_;
  std::uint32_t nextBannerId_ = 1;
  int bannersCreated_ = 0;
  int tickDepth_ = 0;
};

}  // namespace platform
