// The simulated ad networks: scripted closes and results on the unscaled clock, banners that stay hidden
// until loaded, and shows that are refused when nothing is ready.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/services/services.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Runs the simulated ad networks inside a harness whose clock the tests step by hand. A test
// scripts a delay or a result, starts an ad, then steps to just before and just after the moment
// it should end, and checks callbacks and counters on both sides. Ads and banners report through
// listener lists, a video through the callback given to Show. The harness is declared before the
// reference to its ads because members are initialised in that order.
class SimulatedAdsTest : public ::testing::Test {
 protected:
  testing::Harness h;
  SimulatedAds& ads = h.engine().System<Services>().simulatedAds();
};

TEST_F(SimulatedAdsTest, AShownInterstitialClosesOnceAfterItsDelayEvenWhileTheGameIsPaused) {
  ads.interstitial.closeSeconds = 1.0f;
  ads.interstitial.SetInterstitialReady(true);
  h.engine().time.timeScale = 0;  // the game pauses behind the ad
  CallbackList<>& closed = ads.interstitial.interstitialClosed();
  int selfRemoving = 0, staying = 0;
  CallbackHandle handle;
  // The handler captures the handle by reference, so it sees the value that Add returns after the
  // lambda was made; a copy would still be the empty handle.
  handle = closed.Add([&] {
    ++selfRemoving;
    // Removing itself while the list is being called must not make the list pass over the next
    // listener, which the count in staying checks.
    closed.Remove(handle);
    ads.interstitial.RequestInterstitial();  // as the game does: the next one, from inside the handler
  });
  closed.Add([&] { ++staying; });

  ads.interstitial.ShowInterstitial();
  // Showing uses up the ready ad at once, not when it closes.
  EXPECT_FALSE(ads.interstitial.IsInterstitialReady());
  h.StepSeconds(0.9);
  EXPECT_EQ(ads.showing().kind, AdKind::Interstitial);
  EXPECT_EQ(selfRemoving + staying, 0);
  // 0.9 + 0.2 = 1.1 s, just past the 1 s delay.
  h.StepSeconds(0.2);
  EXPECT_EQ(ads.showing().kind, AdKind::None);
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(staying, 1);

  h.StepSeconds(2);
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(staying, 1);
  // Ready again through the request made inside the closing handler.
  EXPECT_TRUE(ads.interstitial.IsInterstitialReady());
  EXPECT_EQ(ads.interstitial.interstitialShows(), 1);
  // Setting the ad ready by hand does not count as a request.
  EXPECT_EQ(ads.interstitial.interstitialRequests(), 1);
}

TEST_F(SimulatedAdsTest, ARequestMakesAnInterstitialReadyAfterTheLoadDelay) {
  ads.interstitial.loadSeconds = 0.5f;
  int loaded = 0;
  ads.interstitial.interstitialLoaded().Add([&] { ++loaded; });
  ads.interstitial.RequestInterstitial();
  ads.interstitial.RequestInterstitial();  // one load is enough for both
  h.StepSeconds(0.4);
  EXPECT_FALSE(ads.interstitial.IsInterstitialReady());
  h.StepSeconds(0.2);
  EXPECT_TRUE(ads.interstitial.IsInterstitialReady());
  EXPECT_EQ(loaded, 1);
  // Both requests are counted although they shared one load.
  EXPECT_EQ(ads.interstitial.interstitialRequests(), 2);
}

// Brings the fixture and the scripted result together, so the same test runs once for each
// ShowResult listed below.
class VideoResults : public SimulatedAdsTest, public ::testing::WithParamInterface<ShowResult> {};

TEST_P(VideoResults, AShownVideoReportsItsScriptedResultOnceThroughTheCallback) {
  ads.video.result = GetParam();
  ads.video.showSeconds = 0.5f;
  std::vector<ShowResult> got;
  ads.video.Show("rewardedVideo", [&](ShowResult r) { got.push_back(r); });
  EXPECT_EQ(ads.showing().placement, "rewardedVideo");
  h.StepSeconds(0.4);
  EXPECT_TRUE(got.empty());
  h.StepSeconds(0.2);
  EXPECT_EQ(got, std::vector<ShowResult>{GetParam()});
  h.StepSeconds(1);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_FALSE(ads.video.isShowing());
  // Unlike an interstitial, a placement is ready again after its show without a new request.
  EXPECT_TRUE(ads.video.IsReady("rewardedVideo"));
}

INSTANTIATE_TEST_SUITE_P(SimulatedAds, VideoResults,
                         ::testing::Values(ShowResult::Failed, ShowResult::Skipped, ShowResult::Finished),
                         [](const auto& info) { return std::string(ShowResultName(info.param)); });

TEST_F(SimulatedAdsTest, FinishEndsTheShowingAdWhenItWaitsToBeClosed) {
  // A negative time means that the ad does not end by itself, so 30 s of stepping change nothing.
  ads.video.showSeconds = -1;
  ads.interstitial.closeSeconds = -1;
  std::optional<ShowResult> got;
  ads.video.Show("video", [&](ShowResult r) { got = r; });
  h.StepSeconds(30);
  EXPECT_TRUE(ads.video.isShowing());
  EXPECT_TRUE(ads.Finish(ShowResult::Skipped));
  // Checked without a step in between: Finish calls the callback before it returns.
  EXPECT_EQ(got, ShowResult::Skipped);

  int closed = 0;
  ads.interstitial.interstitialClosed().Add([&] { ++closed; });
  ads.interstitial.SetInterstitialReady(true);
  ads.interstitial.ShowInterstitial();
  h.StepSeconds(30);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(ads.Finish(ShowResult::Failed));  // any result just closes an interstitial
  EXPECT_EQ(closed, 1);
  // Nothing is showing any more, so there is nothing to finish.
  EXPECT_FALSE(ads.Finish(ShowResult::Finished));
}

// The two ways to ask for a banner before it has loaded, and whether it is then visible.
struct BannerCase {
  bool showOnLoad;
  bool showBeforeLoad;
  bool visibleOnceLoaded;
};

class BannerVisibility : public SimulatedAdsTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerVisibility, ABannerStaysHiddenUntilLoadedAndWithoutShowOnLoadUntilShown) {
  const BannerCase c = GetParam();
  SimulatedAdService& service = ads.interstitial;
  service.bannerLoadSeconds = 0.5f;
  const BannerId id = service.CreateBanner(BannerAnchor::LowerCenter, BannerSize::SmartBanner);
  std::vector<BannerId> loaded;
  CallbackHandle handle;
  // The listener removes itself through a handle captured by reference, which is filled in before
  // the banner can load.
  handle = service.bannerLoaded(id)->Add([&](BannerId b) {
    loaded.push_back(b);
    service.bannerLoaded(b)->Remove(handle);
  });
  service.SetBannerShowOnLoad(id, c.showOnLoad);
  // Showing a banner that has not loaded is kept as a wish: it stays hidden now and appears once
  // loaded.
  if (c.showBeforeLoad) service.ShowBanner(id);

  h.StepSeconds(0.4);
  EXPECT_FALSE(service.IsBannerLoaded(id));
  EXPECT_FALSE(service.IsBannerVisible(id));
  h.StepSeconds(0.2);
  EXPECT_EQ(loaded, std::vector<BannerId>{id});
  EXPECT_EQ(service.IsBannerVisible(id), c.visibleOnceLoaded);
  h.StepSeconds(1);
  // A further second shows that nothing changes the visibility later on.
  EXPECT_EQ(service.IsBannerVisible(id), c.visibleOnceLoaded);

  service.ShowBanner(id);
  EXPECT_TRUE(service.IsBannerVisible(id));
  service.HideBanner(id);
  EXPECT_FALSE(service.IsBannerVisible(id));
  service.DestroyBanner(id);
  EXPECT_EQ(service.bannerCount(), 0u);
  EXPECT_EQ(loaded.size(), 1u);
}

// Either wish is enough: show on load, or a show before the load. With neither, the banner loads
// and stays hidden.
INSTANTIATE_TEST_SUITE_P(SimulatedAds, BannerVisibility,
                         ::testing::Values(BannerCase{true, false, true}, BannerCase{false, false, false},
                                           BannerCase{false, true, true}),
                         [](const auto& info) {
                           // Gives each case its own name, such as "NoShowOnLoad_ShownBeforeLoad";
                           // googletest needs them unique within the suite.
                           return std::string(info.param.showOnLoad ? "ShowOnLoad" : "NoShowOnLoad") +
                                  (info.param.showBeforeLoad ? "_ShownBeforeLoad" : "");
                         });

TEST_F(SimulatedAdsTest, ShowingWhatIsNotReadyIsAWarningAndNothingElse) {
  ads.interstitial.SetInterstitialReady(false);
  ads.video.SetReady("video", false);
  int closed = 0, results = 0;
  ads.interstitial.interstitialClosed().Add([&] { ++closed; });

  ads.interstitial.RequestInterstitial();  // an unready network comes back empty
  h.Step(1);
  ads.interstitial.ShowInterstitial();
  ads.video.Show("video", [&](ShowResult) { ++results; });
  ads.video.Show("noSuchPlacement", [&](ShowResult) { ++results; });
  // Long enough for a late callback to turn up if a refused show had started one.
  h.StepSeconds(5);

  // One warning for each refused show: the interstitial, the unready placement and the unknown
  // one.
  EXPECT_EQ(Log::Count(LogLevel::Warning), 3u);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "The interstitial ad is not ready; nothing shown"));
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "The video ad placement is not ready; nothing shown"));
  EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
  EXPECT_EQ(closed + results, 0);
  EXPECT_EQ(ads.interstitial.interstitialShows() + ads.video.shows(), 0);
  EXPECT_EQ(ads.showing().kind, AdKind::None);
  EXPECT_FALSE(ads.interstitial.IsInterstitialReady());
}

TEST_F(SimulatedAdsTest, AnInAppRequestIsAnsweredThroughItsRecord) {
  // The listener gets the record by reference and answers in place, so the result can be read as
  // soon as the simulated request returns.
  ads.interstitial.inAppRequested().Add([](InAppRequest& r) { r.Resolve(true); });
  const InAppRequest& request = ads.interstitial.SimulateInAppRequest("coins.small");
  EXPECT_EQ(request.productId(), "coins.small");
  EXPECT_TRUE(request.resolved());
  EXPECT_TRUE(request.succeeded());
}

}  // namespace
}  // namespace platform
