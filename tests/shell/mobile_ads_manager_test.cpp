// The ad facade: the full-screen decision chain, the result handler, the video placements and the banner.
#include "shell/mobile_ads_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/harness.h"
#include "shell/scene_names.h"
#include "tests/shell/scene_stubs.h"

namespace {

using platform::ShowResult;
using platform::testing::Harness;

// A harness in the walk scene with the facade made and the services scripted.
class Facade : public ::testing::Test {
 protected:
  // The stub scenes are registered first, because loading a name that is not registered is a
  // logged error and leaves the current scene in place. Asking for the instance then creates the
  // facade, which starts the services that the tests inspect.
  void SetUp() override {
    shell_test::EnsureScene(SceneNames::kGames);
    shell_test::EnsureScene(SceneNames::kPlayerStore);
    ASSERT_TRUE(h.LoadScene(SceneNames::kWalkScene));
    ads = MobileAdsManager::Instance();
    ASSERT_NE(ads, nullptr);
  }
  // Sets the "video" placement alone; "rewardedVideo" has its own state, which this helper leaves
  // untouched.
  void Ready(bool interstitial, bool video) {
    h.ads().interstitial.SetInterstitialReady(interstitial);
    h.ads().video.SetReady("video", video);
  }
  platform::SimulatedAdService& service() { return h.ads().interstitial; }

  Harness h;
  MobileAdsManager* ads = nullptr;
};

TEST_F(Facade, CreationStartsEveryServiceAndRequestsAnInterstitial) {
  EXPECT_TRUE(service().isInitialized());
  EXPECT_TRUE(service().isInterstitialStarted());
  // Creation itself makes this first request, so later tests compare request counts as
  // differences.
  EXPECT_EQ(service().interstitialRequests(), 1);
  EXPECT_TRUE(h.ads().video.isInitialized());
  EXPECT_EQ(h.ads().video.gameId(), h.ads().video.configuredGameId());
  // Every in-app request that an interstitial raises is answered with success, once.
  const platform::InAppRequest& request = service().SimulateInAppRequest("coins");
  EXPECT_TRUE(request.resolved());
  EXPECT_TRUE(request.succeeded());
  // Initialising again must not add a second in-app handler, or one request would be answered
  // twice.
  ads->InitInterstitalAds();
  EXPECT_EQ(service().inAppRequested().size(), 1u);
}

// One state of the two ad sources, with the scene to go to afterwards; an empty `next` means that
// no switch is wanted.
struct ChainCase {
  bool interstitial;
  bool video;
  const char* next;
};

class DecisionChain : public Facade, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(DecisionChain, SwitchesOnlyWhenTheAdEndsAndNeverForTheEmptyName) {
  const ChainCase c = GetParam();
  const std::string next = c.next;
  Ready(c.interstitial, c.video);
  const int requestsBefore = service().interstitialRequests();
  ads->ShowInterstitialAds(next);
  h.Step();

  const bool adShowing = c.interstitial || c.video;
  EXPECT_EQ(service().isInterstitialShowing(), c.interstitial);
  // The video is the fallback: when both are ready the interstitial shows and no placement is
  // playing.
  EXPECT_EQ(h.ads().video.showingPlacement(), !c.interstitial && c.video ? "video" : "");
  // Anything but a shown interstitial asks for the next one at once.
  EXPECT_EQ(service().interstitialRequests(), requestsBefore + (c.interstitial ? 0 : 1));
  // The scene changes at once only when no ad shows and a name is given. With neither ad ready,
  // "Games" loads on this frame, while the empty name stays in the walk scene.
  const std::string sceneNow = adShowing || next.empty() ? SceneNames::kWalkScene : next;
  EXPECT_EQ(h.ActiveSceneName(), sceneNow);

  if (adShowing) {
    // Finish ends whichever ad is showing, so the same lines check the delayed switch for the
    // interstitial and for the video.
    ASSERT_TRUE(h.ads().Finish(ShowResult::Finished));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), next.empty() ? std::string(SceneNames::kWalkScene) : next);
  }
}

// In the rows with an interstitial the video is ready as well, which proves that the interstitial
// is preferred and not merely the one available.
INSTANTIATE_TEST_SUITE_P(Facade, DecisionChain,
                         ::testing::Values(ChainCase{true, true, "Games"}, ChainCase{false, true, "Games"},
                                           ChainCase{false, false, "Games"}, ChainCase{true, true, ""},
                                           ChainCase{false, true, ""}, ChainCase{false, false, ""}),
                         [](const auto& info) {
                           const ChainCase& c = info.param;
                           // The second row, for example, is named "NoInterstitial_Video_ToGames".
                           return std::string(c.interstitial ? "Interstitial" : "NoInterstitial") +
                                  (c.video ? "_Video" : "_NoVideo") +
                                  (*c.next ? std::string("_To") + c.next : std::string("_NoScene"));
                         });

TEST_F(Facade, TheClosedHandlerUnregistersItselfAndRequestsTheNextInterstitial) {
  Ready(true, false);
  ads->ShowInterstitialAds("");
  // One handler is registered per run. If it stayed after the ad closed, the next run would add
  // another and a single close would be handled twice.
  EXPECT_EQ(service().interstitialClosed().size(), 1u);
  const int requests = service().interstitialRequests();
  ASSERT_TRUE(service().CloseInterstitial());
  EXPECT_EQ(service().interstitialClosed().size(), 0u);
  // Closing asks for the next interstitial, so that one can be loading before it is wanted again.
  EXPECT_EQ(service().interstitialRequests(), requests + 1);
  // The next run registers afresh.
  service().SetInterstitialReady(true);
  ads->ShowInterstitialAds("Games");
  EXPECT_EQ(service().interstitialClosed().size(), 1u);
}

// A failed or skipped video switches scenes just as a finished one does, so the player is not left
// waiting behind an ad that went wrong.
TEST_F(Facade, EveryVideoResultLogsItsLineAndSwitches) {
  struct Case {
    ShowResult result;
    platform::LogLevel level;
    const char* line;
  } cases[] = {{ShowResult::Failed, platform::LogLevel::Error, "The ad failed to be shown."},
               {ShowResult::Skipped, platform::LogLevel::Info, "The ad was skipped before reaching the end."},
               {ShowResult::Finished, platform::LogLevel::Info, "The ad was successfully shown."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The previous pass ended in the hub, so the walk scene is loaded again to make the switch
    // visible. The facade lives on across these loads, and `ads` stays valid.
    ASSERT_TRUE(h.LoadScene(SceneNames::kWalkScene));
    Ready(false, true);
    ads->ShowInterstitialAds("Games");
    ASSERT_TRUE(h.ads().Finish(c.result));
    EXPECT_TRUE(platform::Log::Contains(c.level, c.line));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "Games");
  }
}

TEST_F(Facade, ALateResultLoadsTheLatestTarget) {
  Ready(false, true);
  ads->ShowSpecialVideo("Games");
  // Changed while the video is playing. The target is read when the result arrives, not when the
  // video starts, so the later name wins over "Games".
  ads->NextSceneName = SceneNames::kPlayerStore;
  ASSERT_TRUE(h.ads().Finish(ShowResult::Skipped));
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kPlayerStore);
}

TEST_F(Facade, ShowSpecialVideoShowsVideoOrSwitchesAtOnce) {
  // The interstitial is ready but must be passed over, since this call considers the video alone.
  Ready(true, false);
  ads->ShowSpecialVideo("Games");
  EXPECT_EQ(ads->NextSceneName, "Games");
  EXPECT_FALSE(service().isInterstitialShowing());
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), "Games");

  h.ads().video.SetReady("video", true);
  ads->ShowSpecialVideo(SceneNames::kWalkScene);
  EXPECT_EQ(h.ads().video.showingPlacement(), "video");
  // The walk scene is now the target, but the video is still playing, so the hub stays active.
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), "Games");
}

TEST_F(Facade, AnUnknownNextSceneIsALoggedErrorAndTheSceneStays) {
  // With no ad ready the switch is tried at once, which brings the unknown name straight to the
  // scene loader.
  Ready(false, false);
  ads->ShowInterstitialAds("Nowhere");
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kWalkScene);
  EXPECT_TRUE(platform::Log::Contains(
      platform::LogLevel::Error,
      "Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings"));
}

TEST_F(Facade, VideoReadinessQueriesNameTheirPlacements) {
  h.ads().video.SetReady("video", false);
  h.ads().video.SetReady("rewardedVideo", true);
  // The rewarded placement being ready must not make the plain one count as ready.
  EXPECT_FALSE(ads->isVideoAdReady2());
  EXPECT_FALSE(ads->isVideoAdReady());  // the default placement is "video"
  EXPECT_TRUE(ads->isRewardedAdReady());
  h.ads().video.SetReady("video", true);
  ads->ShowVideoAd();
  EXPECT_EQ(h.ads().video.showingPlacement(), "video");
  ASSERT_TRUE(h.ads().Finish(ShowResult::Finished));
  h.Step();
  // ShowVideoAd takes no scene name and none was set before it, so its result leads nowhere.
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kWalkScene);
}

// The banner rule: made hidden at the lower centre, then shown only in the house and the hub.
TEST_F(Facade, TheBannerIsMadeHiddenAndShownOnlyInTheHouseAndTheHub) {
  ASSERT_EQ(service().bannerCount(), 1u);
  const auto made = service().banner(0);
  EXPECT_EQ(made.id, ads->bannerDown);
  EXPECT_EQ(made.anchor, platform::BannerAnchor::LowerCenter);
  EXPECT_EQ(made.size, platform::BannerSize::SmartBanner);

  struct Case {
    const char* scene;
    bool shown;
  } cases[] = {{"PlayerStore", false}, {"Games", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Starts each pass with a new banner, so neither visibility nor the loaded state carries over
    // from the pass before. Release has to come first, because a banner that still exists would be
    // reused.
    ads->ReleaseBanner();
    ads->ShowBannerAds(platform::BannerAnchor::LowerCenter);
    ASSERT_TRUE(h.LoadScene(c.scene));
    // Nothing is visible yet even in the hub, because the banner has not finished loading.
    EXPECT_FALSE(service().IsBannerVisible(ads->bannerDown));
    // The extra 0.1 s takes the clock safely beyond the load time; after that, visibility depends
    // on the scene alone.
    h.StepSeconds(service().bannerLoadSeconds + 0.1);
    ASSERT_TRUE(service().IsBannerLoaded(ads->bannerDown));
    EXPECT_EQ(service().IsBannerVisible(ads->bannerDown), c.shown);
  }
}

TEST_F(Facade, ShowBannerAdsIgnoresOtherAnchorsAndMakesANewBannerAfterRelease) {
  ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
  h.StepSeconds(1);
  const platform::BannerId first = ads->bannerDown;
  ASSERT_TRUE(service().IsBannerVisible(first));
  ads->HideBannerAds();
  ads->ShowBannerAds(platform::BannerAnchor::UpperCenter);
  // The request for another anchor is ignored, so the hidden banner is neither shown nor moved.
  EXPECT_FALSE(service().IsBannerVisible(first));
  ads->ShowBannerAds(platform::BannerAnchor::LowerCenter);
  // Asking for the lower centre brings back the same banner, under the same id.
  EXPECT_TRUE(service().IsBannerVisible(first));

  ads->ReleaseBanner();
  EXPECT_FALSE(ads->bannerDown);
  EXPECT_EQ(service().bannerCount(), 0u);
  ads->ShowBannerAds(platform::BannerAnchor::UpperLeft);
  // Still the one from creation: even with no banner left, another anchor makes none. The next
  // call does, raising the count to 2.
  EXPECT_EQ(service().bannersCreated(), 1);
  ads->ShowBannerAds(platform::BannerAnchor::LowerCenter);
  EXPECT_EQ(service().bannersCreated(), 2);
  EXPECT_TRUE(ads->bannerDown);
  // Ids are not reused after a release, so an old id cannot refer to the new banner.
  EXPECT_NE(ads->bannerDown, first);
}

TEST_F(Facade, DestroyingTheFacadeReleasesItsBanner) {
  h.engine().Destroy(ads->gameObject());
  // A frame is stepped so that the destruction has taken effect before the banners are counted.
  h.Step();
  EXPECT_EQ(service().bannerCount(), 0u);
}

}  // namespace
