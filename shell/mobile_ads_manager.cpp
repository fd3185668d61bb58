// The ad facade: the full-screen decision chain, the banner rule and the video placements.
#include "shell/mobile_ads_manager.h"

#include "platform/services/services.h"
#include "shell/ad_show_result.h"
#include "shell/scene_names.h"
#include "shell/shell_config.h"

namespace {
// Puts a full-screen ad between two scenes and keeps one banner. ShowInterstitialAds stores the
// destination in NextSceneName, then tries an interstitial, then the video, then goes on without
// an ad. Each path ends in LoadNextScene, either directly or from the handler that runs when the
// ad is over. The name is read only at that point, so a later call replaces the destination of an
// ad still showing. Callback handles are kept so that a registration can be removed before it is
// made again or once it has served.
constexpr const char* kVideoPlacement = "video";
constexpr const char* kRewardedPlacement = "rewardedVideo";
}  // namespace

platform::Services& MobileAdsManager::services() {
  return engine().System<platform::Services>();
}

void MobileAdsManager::Awake() {
  platform::AdService& ads = services().ads();
  if (!ads.isInitialized()) ads.Initialize(ShellConfig::Current().adsAppId);
  InitBannerAds();
  InitInterstitalAds();
  InitVideoAds();
}

void MobileAdsManager::OnDestroy() {
  ReleaseBanner();
}

void MobileAdsManager::InitBannerAds() {
  platform::AdService& ads = services().ads();
  bannerDown = ads.CreateBanner(platform::BannerAnchor::LowerCenter, platform::BannerSize::SmartBanner);
  if (platform::CallbackList<platform::BannerId>* loaded = ads.bannerLoaded(bannerDown)) {
    bannerLoadedHandle_ = loaded->Add(*this, [this](platform::BannerId id) { OnBannerLoadedAction(id); });
  }
  // Hidden until the scene rule decides.
  ads.SetBannerShowOnLoad(bannerDown, false);
}

void MobileAdsManager::InitInterstitalAds() {
  platform::AdService& ads = services().ads();
  // The start scene calls this again after the facade's creation: one handler answers each request.
  if (inAppHandle_) ads.inAppRequested().Remove(inAppHandle_);
  inAppHandle_ = ads.inAppRequested().Add(*this, [this](platform::InAppRequest& r) { OnAdInAppRequest(r); });
  ads.StartInterstitial();
  ads.RequestInterstitial();
}

void MobileAdsManager::InitVideoAds() {
  platform::VideoAdService& video = services().videoAds();
  if (video.isInitialized()) return;
  // The network takes its game id from its own configuration, which the shell settings supply.
  if (video.configuredGameId().empty()) video.Configure(ShellConfig::Current().videoGameId);
  // Read back from the service, so an id it already had takes precedence over the one in the shell
  // settings.
  video.Initialize(video.configuredGameId());
}

void MobileAdsManager::OnAdInAppRequest(platform::InAppRequest& request) {
  request.Resolve(true);
}

void MobileAdsManager::OnBannerLoadedAction(platform::BannerId banner) {
  platform::AdService& ads = services().ads();
  if (platform::CallbackList<platform::BannerId>* loaded = ads.bannerLoaded(banner)) {
    // The scene rule answers one load per registration; later loads of the same banner do not run
    // it again.
    loaded->Remove(bannerLoadedHandle_);
  }
  bannerLoadedHandle_ = {};
  // Read when the load finishes, not when it was requested, since the scene may have changed
  // meanwhile.
  const std::string& scene = engine().ActiveSceneName();
  if (scene == SceneNames::kGameScene || scene == SceneNames::kGames) {
    ads.ShowBanner(banner);
  } else {
    ads.HideBanner(banner);
  }
}

void MobileAdsManager::ShowInterstitialAds(std::string nextScene) {
  NextSceneName = std::move(nextScene);
  platform::AdService& ads = services().ads();
  if (ads.IsInterstitialReady()) {
    // A handler left from a call whose ad has not closed is replaced, so one close loads the scene
    // once. The new one is in place before the ad shows.
    if (closedHandle_) ads.interstitialClosed().Remove(closedHandle_);
    closedHandle_ = ads.interstitialClosed().Add(*this, [this] { OnInterstitialClosed(); });
    ads.ShowInterstitial();
    return;
  }
  if (services().videoAds().IsReady(kVideoPlacement)) {
    ads.RequestInterstitial();
    // The by-value parameter is a copy, so ShowSpecialVideo can move it back into NextSceneName
    // without losing the name.
    ShowSpecialVideo(NextSceneName);
    return;
  }
  // Neither ad is ready: the request prepares for a later call, and the player moves on without
  // waiting for it.
  ads.RequestInterstitial();
  LoadNextScene();
}

bool MobileAdsManager::IsInterstitialReady() {
  return services().ads().IsInterstitialReady();
}

void MobileAdsManager::OnInterstitialClosed() {
  platform::AdService& ads = services().ads();
  // Dropped before the scene loads, so an interstitial shown and closed later by other code does
  // not switch scenes.
  ads.interstitialClosed().Remove(closedHandle_);
  closedHandle_ = {};
  ads.RequestInterstitial();
  LoadNextScene();
}

void MobileAdsManager::ShowSpecialVideo(std::string nextScene) {
  NextSceneName = std::move(nextScene);
  platform::VideoAdService& video = services().videoAds();
  if (video.IsReady(kVideoPlacement)) {
    // The facade outlives every scene, but not the engine: the handler checks it is still there.
    platform::Ref<MobileAdsManager> self(this);
    video.Show(kVideoPlacement, [self](platform::ShowResult result) {
      if (MobileAdsManager* facade = self.get()) facade->HandleShowResult(result);
    });
    return;
  }
  LoadNextScene();
}

// Whatever the result, it is only logged and the next scene loads, so a failed video does not hold
// the player back.
void MobileAdsManager::HandleShowResult(platform::ShowResult result) {
  LogShowResult(result);
  LoadNextScene();
}

void MobileAdsManager::LoadNextScene() {
  // An unknown name is the engine's logged error; the current scene stays.
  if (!NextSceneName.empty()) engine().LoadScene(NextSceneName);
}

void MobileAdsManager::ShowBannerAds(platform::BannerAnchor anchor) {
  if (anchor != platform::BannerAnchor::LowerCenter) return;
  if (bannerDown) {
    services().ads().ShowBanner(bannerDown);
  } else {
    // A new banner starts hidden and OnBannerLoadedAction decides when it has loaded, so outside
    // the house and the hub this call does not make it appear.
    InitBannerAds();
  }
}

void MobileAdsManager::ShowBannerAds() {
  if (bannerDown) services().ads().ShowBanner(bannerDown);
}

void MobileAdsManager::HideBannerAds() {
  if (bannerDown) services().ads().HideBanner(bannerDown);
}

bool MobileAdsManager::isVideoAdReady() {
  return services().videoAds().IsReady();
}

bool MobileAdsManager::isVideoAdReady2() {
  return services().videoAds().IsReady(kVideoPlacement);
}

void MobileAdsManager::ShowVideoAd() {
  services().videoAds().Show(kVideoPlacement, {});
}

bool MobileAdsManager::isRewardedAdReady() {
  return services().videoAds().IsReady(kRewardedPlacement);
}

void MobileAdsManager::ReleaseBanner() {
  if (!bannerDown) return;
  services().ads().DestroyBanner(bannerDown);
  // With the id empty, hiding and the plain ShowBannerAds do nothing; the overload with the
  // lower-centre anchor makes a new banner.
  bannerDown = {};
  bannerLoadedHandle_ = {};
}

const platform::OperationTable* MobileAdsManager::Operations() const {
  // What UI bindings and messages may call by name; each takes the one string a button carries.
  static const platform::OperationTable table{
      PLATFORM_OP(MobileAdsManager, ShowInterstitialAds), PLATFORM_OP(MobileAdsManager, ShowSpecialVideo),
      PLATFORM_OP(MobileAdsManager, HideBannerAds),       PLATFORM_OP(MobileAdsManager, ShowVideoAd),
      PLATFORM_OP(MobileAdsManager, ReleaseBanner),
  };
  return &table;
}
