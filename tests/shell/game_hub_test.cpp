// The hub: its exit's coin toss over the two ad kinds, the game buttons, the promoted-app links and the
// install-state chain, all on the "Games" scene as it ships.
#include "shell/game_hub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pet/player_prefs_key.h"
#include "platform/core/random.h"
#include "platform/testing/harness.h"
#include "shell/install_state_marker.h"
#include "shell/scene_names.h"

namespace {

using platform::AdKind;
using platform::ShowResult;
using platform::testing::Harness;

// Links the scene hides; their markers stay in the checking order.
const std::vector<int> kHidden{4, 9, 13};

// Loads the "Games" scene with answers that arrive at once; the derived fixtures change either the
// half-second wait or the whole set-up. A failed assertion in SetUp keeps the test body from
// running, so the bodies use `hub` without a null check.
class Hub : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keep the one-app panel out of the way: start-up "showed" its ad.
    PlayerPrefsKey::IsShowAdsBefore = true;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    hub = h.FindObjectOfType<GameHub>();
    ASSERT_NE(hub, nullptr);
    if (pastFirstHalfSecond) h.StepSeconds(0.6);
  }
  // Taps count once the first half second of the game clock is over.
  bool pastFirstHalfSecond = true;
  // Hidden and missing objects both give false, so an EXPECT_FALSE on a misspelled name would pass
  // unnoticed. A switched-off parent counts as hidden too.
  bool Active(const std::string& name) {
    platform::GameObject* go = h.FindIncludingInactive(name);
    return go && go->activeInHierarchy();
  }
  std::string Link(int i) { return hub->GamesList[static_cast<std::size_t>(i)]; }

  Harness h;
  GameHub* hub = nullptr;
};

// A seed whose first draw of {0, 1} is `draw`.
std::uint32_t SeedDrawing(int draw) {
  // The upper bound of Range is exclusive, so each try draws 0 or 1. The search leaves the
  // generator one draw past the seed it returns, so the caller has to call InitState with that
  // seed again.
  for (std::uint32_t seed = 1;; ++seed) {
    platform::Random::InitState(seed);
    if (platform::Random::Range(0, 2) == draw) return seed;
  }
}

// `draw` decides only when both kinds are ready: 1 gives the interstitial and 0 the video. With
// one kind ready that kind is shown on either draw.
struct ExitCase {
  bool interstitial;
  bool video;
  int draw;
  AdKind shown;
};

// Empty on purpose: the test needs a new harness for each video result, so it cannot share the one
// that Hub loads in SetUp.
class HubExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(HubExit, TheCoinTossPicksTheAdAndTheHouseFollowsWhateverTheVideoDid) {
  const ExitCase c = GetParam();
  for (ShowResult result : {ShowResult::Failed, ShowResult::Skipped, ShowResult::Finished}) {
    SCOPED_TRACE(static_cast<int>(result));
    Harness h;
    PlayerPrefsKey::IsShowAdsBefore = true;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    h.StepSeconds(0.6);
    // Readiness is set after the scene has loaded and settled, so the values of the case are the
    // ones in force when ExitGames looks at them.
    h.ads().interstitial.SetInterstitialReady(c.interstitial);
    h.ads().video.SetReady("video", c.video);
    // Neither ad is to end by its own timer. The test ends it through Finish, which leaves time to
    // check that the hub is still there behind it.
    h.ads().video.showSeconds = -1;
    h.ads().interstitial.closeSeconds = -1;
    // Seeding comes right before the exit, so the toss is the first draw of the seeded sequence.
    // Draws made during loading or stepping would otherwise shift it.
    platform::Random::InitState(SeedDrawing(c.draw));
    h.FindObjectOfType<GameHub>()->ExitGames();
    h.Step();
    EXPECT_EQ(h.ads().showing().kind, c.shown);
    // With no ad to wait for, one step is enough to reach the house. No result can vary here, so
    // the remaining rounds are dropped.
    if (c.shown == AdKind::None) {
      EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameScene);
      break;
    }
    EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
    // Failed and Skipped have to lead home just as Finished does; otherwise a broken video would
    // leave the player stuck in the hub.
    ASSERT_TRUE(h.ads().Finish(result));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameScene);
    // The hub's own video handler logs nothing; the facade's lines belong to its own shows.
    if (c.shown == AdKind::Video) {
      for (const char* line : {"The ad failed to be shown.", "The ad was skipped before reaching the end.",
                               "The ad was successfully shown."}) {
        EXPECT_FALSE(h.Logged(line)) << line;
      }
    }
    if (c.shown == AdKind::Interstitial) break;  // an interstitial has no result to vary
  }
}

// The eight rows are all combinations of two readiness flags and two draws. For example, with only
// the video ready, a draw of 1 still gives the video, although 1 would pick the interstitial if
// both were ready.
INSTANTIATE_TEST_SUITE_P(
    Readiness, HubExit,
    ::testing::Values(ExitCase{true, true, 1, AdKind::Interstitial}, ExitCase{true, true, 0, AdKind::Video},
                      ExitCase{true, false, 1, AdKind::Interstitial},
                      ExitCase{true, false, 0, AdKind::Interstitial}, ExitCase{false, true, 1, AdKind::Video},
                      ExitCase{false, true, 0, AdKind::Video}, ExitCase{false, false, 1, AdKind::None},
                      ExitCase{false, false, 0, AdKind::None}),
    [](const ::testing::TestParamInfo<ExitCase>& info) {
      // Test names may hold only letters, digits and underscores and must be unique, hence names
      // such as "InterstitialNoVideo_Draw1".
      const ExitCase& c = info.param;
      return std::string(c.interstitial ? "Interstitial" : "NoInterstitial") +
             (c.video ? "Video" : "NoVideo") + (c.draw == 1 ? "_Draw1" : "_Draw0");
    });

// With both ads off, an accepted exit would switch scenes without waiting, so a hub that is still
// active shows that the key and the tap were refused.
TEST_F(Hub, TheBackKeyAndTheExitButtonLeaveButNotInTheHalfSecondAfterThePromotionMovedOn) {
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  // Writes the stamp by hand, as if the promotion had moved on in this very frame.
  PlayerPrefsKey::MoreCloseTime = h.engine().time.time;
  h.PressKey("escape");
  // A true result says that the tap found its widget, not that the hub acted on it.
  ASSERT_TRUE(h.TapWidget("ExitButton"));
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  // Exactly half a second after the stamp the button counts again.
  h.StepSeconds(0.5);
  ASSERT_TRUE(h.TapWidget("ExitButton"));
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameScene);
}

TEST_F(Hub, TheBackKeyLeavesToo) {
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  h.PressKey("escape");
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameScene);
}

TEST_F(Hub, TheBannerShowsInTheHubAndGoesWhenItIsLeft) {
  h.StepSeconds(0.5);  // the facade's banner loads
  platform::SimulatedAdService& ads = h.ads().interstitial;
  ASSERT_EQ(ads.bannerCount(), 1u);
  EXPECT_TRUE(ads.banner(0).visible);
  EXPECT_EQ(h.engine().time.timeScale, 1);
  // Without ads the exit goes straight through, so the banner's disappearance belongs to leaving
  // and not to an ad covering it.
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  hub->ExitGames();
  h.Step();
  EXPECT_FALSE(ads.banner(0).visible);
}

class FreshHub : public Hub {
 protected:
  // Set in the constructor because SetUp runs after it and already reads the flag.
  FreshHub() { pastFirstHalfSecond = false; }
};

TEST_F(FreshHub, TapsInTheFirstHalfSecondAreIgnored) {
  ASSERT_TRUE(h.TapWidget(SceneNames::kGameMath));
  ASSERT_TRUE(h.TapWidget("Link0"));
  ASSERT_TRUE(h.TapWidget("ExitButton"));
  // Five steps are enough for an accepted game button to load its scene, so a tap that slipped
  // through would show here.
  h.Step(5);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_FALSE(Active("LoadingPanel"));
  EXPECT_TRUE(h.urls().opened().empty());
}

TEST_F(Hub, AGameButtonShowsTheLoadingPanelAndLoadsItsScene) {
  EXPECT_FALSE(Active("LoadingPanel"));
  ASSERT_TRUE(h.TapWidget(SceneNames::kGameMath));
  // The panel has to be up while the hub is still the active scene, since the load completes only
  // in the steps that follow.
  EXPECT_TRUE(Active("LoadingPanel"));
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  h.Step(5);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameMath);
}

TEST_F(Hub, AnUnknownGameSceneIsLoggedAndLeavesTheHubAsItWas) {
  // Called directly, with a name that no scene has. The panel must not stay up after the failed
  // load, or it would cover a hub that is still in use.
  hub->SelectGames("NoSuchGame");
  h.Step(5);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_FALSE(Active("LoadingPanel"));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1u);
}

TEST_F(Hub, ALinkStartsAnInstalledAppAndOpensTheStorePageOfAMissingOne) {
  // Only link 3 is marked as installed, so the same kind of tap takes the start route for it and
  // the store route for link 0.
  h.native().SetInstalled(Link(3), true);
  ASSERT_TRUE(h.TapWidget("Link3"));
  ASSERT_TRUE(h.TapWidget("Link0"));
  EXPECT_EQ(h.native().startedApps(), (std::vector<std::string>{Link(3)}));
  EXPECT_EQ(h.urls().storeLinks(), (std::vector<std::string>{"market://details?id=" + Link(0)}));
  EXPECT_TRUE(h.native().packageChecked().empty());
}

TEST_F(Hub, ALinkTextThatIsNoIndexOfTheListIsAWarningAndNothingElse) {
  // The opening chain may already have asked about some links, so the test compares counts instead
  // of expecting none.
  const std::size_t queries = h.native().queries().size();
  // The whole text must be a plain index from 0 to 14. "1.5", "3 " and "0x2" begin with a digit
  // but have more behind it, 15 is one past the end, and 99999999999 does not fit a 32-bit int.
  for (const char* text : {"", "abc", "1.5", " 3", "3 ", "0x2", "15", "-1", "99999999999"}) {
    SCOPED_TRACE(text);
    const std::size_t warnings = platform::Log::Count(platform::LogLevel::Warning);
    hub->OpenGameLink(text);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), warnings + 1);
  }
  EXPECT_EQ(h.native().queries().size(), queries);
  EXPECT_TRUE(h.native().startedApps().empty());
  EXPECT_TRUE(h.urls().opened().empty());
  EXPECT_TRUE(h.native().packageChecked().empty());
}

// The chain with answers that come later, as on a phone.
class Chain : public Hub {
 protected:
  // Replaces the base set-up because deferral and the installed apps must be in place before the
  // scene loads and its clip starts asking. `hub` is still null then, so the names come from
  // hubLink and not from Link.
  void SetUp() override {
    PlayerPrefsKey::IsShowAdsBefore = true;
    h.native().deferAnswers = true;
    h.native().SetInstalled(hubLink(2), true);
    h.native().SetInstalled(hubLink(7), true);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    hub = h.FindObjectOfType<GameHub>();
    ASSERT_NE(hub, nullptr);
    h.StepSeconds(0.6);  // the opening clip's event starts the chain
  }
  // The scene's own list, before the hub is at hand.
  static std::string hubLink(int i) { return "com.pompomfriends." + std::string(kApps[i]); }
  static constexpr const char* kApps[15] = {"bubblefarm", "pixelgarden", "tinychef",  "kiterace", "wordnest",
                                            "snowfort",   "puzzlebay",   "oceanpals", "fruittap", "robobuild",
                                            "paintpond",  "zookeeper",   "rocketpup", "candylab", "dinodig"};
};

TEST_F(Chain, VisitsTheShownButtonsOneAtATimeSkippingTheHiddenOnes) {
  ASSERT_EQ(hub->SetState.size(), 15u);
  // Proves that kApps matches the scene's list; if it did not, the installs made in SetUp would
  // belong to other buttons.
  for (int i = 0; i < 15; ++i) ASSERT_EQ(Link(i), hubLink(i));
  std::vector<std::string> visited;
  // Each delivered answer makes the chain ask its next question, so one answer at most is waiting.
  // The loop ends after twelve visits: fifteen links less the three hidden ones.
  while (h.native().pendingAnswers() > 0) {
    ASSERT_EQ(h.native().pendingAnswers(), 1);
    visited.push_back(h.native().queries().back());
    h.native().DeliverPending();
  }
  std::vector<std::string> expected;
  for (int i = 0; i < 15; ++i) {
    if (std::find(kHidden.begin(), kHidden.end(), i) == kHidden.end()) expected.push_back(Link(i));
  }
  EXPECT_EQ(visited, expected);
  // One past the last index, 14, is where the chain stands once it has run out of buttons.
  EXPECT_EQ(hub->CurrentIndex, 15);
  // An installed app swaps its "Get" marker for "Open"; the missing ones below keep "Get".
  for (int i : {2, 7}) {
    EXPECT_FALSE(Active("Link" + std::to_string(i) + " Get")) << i;
    EXPECT_TRUE(Active("Link" + std::to_string(i) + " Open")) << i;
  }
  for (int i : {0, 1, 3, 14}) {
    EXPECT_TRUE(Active("Link" + std::to_string(i) + " Get")) << i;
    EXPECT_FALSE(Active("Link" + std::to_string(i) + " Open")) << i;
  }
  EXPECT_TRUE(h.native().packageChecked().empty());
}

TEST_F(Chain, AnAnswerReachesOnlyTheOneWhoAskedForIt) {
  // The chain waits on link 0 (not installed) while the player opens link 7 (installed).
  ASSERT_EQ(h.native().queries().back(), Link(0));
  // A second question goes out while the chain's first is unanswered, so two answers with opposite
  // contents are under way together.
  hub->OpenGameLink("7");
  ASSERT_EQ(h.native().pendingAnswers(), 2);
  h.native().DeliverPending();
  // Link 7's "installed" leaves link 0's marker alone, and link 0's "missing" opens no store page.
  EXPECT_TRUE(Active("Link0 Get"));
  EXPECT_FALSE(Active("Link0 Open"));
  EXPECT_EQ(h.native().startedApps(), (std::vector<std::string>{Link(7)}));
  EXPECT_TRUE(h.urls().storeLinks().empty());
  // The chain went on to the next button.
  EXPECT_EQ(h.native().queries().back(), Link(1));
}

}  // namespace
