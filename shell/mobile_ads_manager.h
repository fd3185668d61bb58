// MobileAdsManager: the one ad facade of the process. Callers ask for a full-screen ad together with the
// scene that should follow; the facade shows a ready interstitial, else the "video" placement, and loads the
// scene when the ad ends, or at once when neither is ready. It also owns the one banner, shown only in the
// pet's house and the mini-game hub.
#pragma once

#include <string>

#include "platform/core/callback_list.h"
#include "platform/services/ad_service.h"
#include "platform/services/video_ad_service.h"
#include "shell/singleton.h"

namespace platform {
class Services;
}

class MobileAdsManager : public Singleton<MobileAdsManager> {
 public:
  // The one banner, at the lower centre; none until made or after ReleaseBanner.
  platform::BannerId bannerDown;
  // Loaded when the current full-screen ad ends; empty loads nothing.
  std::string NextSceneName;

  // Creation: initialises the ad network, makes the hidden banner, starts the interstitials and the videos.
  void Awake() override;
  // Releases the banner. Takes the place of the base's handler, so the quitting flag stays false.
  void OnDestroy() override;
  const platform::OperationTable* Operations() const override;

  // A full-screen ad, then `nextScene` (empty: no switch).
  void ShowInterstitialAds(std::string nextScene);
  bool IsInterstitialReady();
  // Registers the in-app request handler (once), starts the interstitial service and requests one.
  void InitInterstitalAds();
  // The "video" placement, then `nextScene`; at once when "video" is not ready.
  void ShowSpecialVideo(std::string nextScene);
  // Only the lower-centre anchor: shows the banner, or makes it when there is none. Others do nothing.
  void ShowBannerAds(platform::BannerAnchor anchor);
  void ShowBannerAds();
  void HideBannerAds();
  // Readiness of the video network's default placement.
  bool isVideoAdReady();
  // Readiness of placement "video".
  bool isVideoAdReady2();
  // Shows "video" with no result handler and no scene change.
  void ShowVideoAd();
  bool isRewardedAdReady();
  void ReleaseBanner();

  // Handlers.
  void InitBannerAds();
  void InitVideoAds();
  void OnAdInAppRequest(platform::InAppRequest& request);
  void OnBannerLoadedAction(platform::BannerId banner);
  void OnInterstitialClosed();
  void HandleShowResult(platform::ShowResult result);

 private:
  platform::Services& services();
  void LoadNextScene();

  platform::CallbackHandle inAppHandle_;
  platform::CallbackHandle closedHandle_;
  platform::CallbackHandle bannerLoadedHandle_;
};
