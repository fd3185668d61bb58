// "Games" as the player meets it: a labelled button per mini-game that leads to that game's scene,
// the promoted-app buttons with their markers, the back key, and scripted runs that restart the game on the
// same saves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "pet/player_prefs_key.h"
#include "platform/testing/harness.h"
#include "platform/testing/scenario_runner.h"
#include "platform/ui/ui_button.h"
#include "shell/game_hub.h"
#include "shell/install_state_marker.h"
#include "shell/mini_game_titles.h"
#include "shell/scene_names.h"

namespace {

using platform::testing::Harness;

TEST(HubScene, EachGameButtonCarriesItsSceneNameAndLeadsThere) {
  for (const scenes::MiniGameTitle& game : scenes::kMiniGames) {
    SCOPED_TRACE(game.scene);
    // A tap leaves the hub, so each game starts from a fresh harness.
    Harness h;
    PlayerPrefsKey::IsShowAdsBefore = true;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    // The button object is named after the scene it opens. That one string finds the button, its
    // "<scene> Label" text and the tap target, and is also the parameter handed to SelectGames, so
    // renaming a scene touches all four.
    platform::GameObject* button = h.Find(game.scene);
    ASSERT_NE(button, nullptr);
    const platform::UIButton* tap = button->GetComponent<platform::UIButton>();
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->binding.operation, "SelectGames");
    EXPECT_EQ(tap->binding.parameter, game.scene);
    EXPECT_EQ(h.TextOf(std::string(game.scene) + " Label"), game.title);

    h.StepSeconds(0.6);
    ASSERT_TRUE(h.TapWidget(game.scene));
    h.Step(5);
    ASSERT_EQ(h.ActiveSceneName(), game.scene);
  }
}

TEST(HubScene, FifteenPromotedAppButtonsEachWithItsMarkerSomeHidden) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
  GameHub* hub = h.FindObjectOfType<GameHub>();
  ASSERT_NE(hub, nullptr);
  // Both sizes are asserted first because the loop below indexes the two lists up to 14.
  ASSERT_EQ(hub->GamesList.size(), 15u);
  ASSERT_EQ(hub->SetState.size(), 15u);
  int hidden = 0;
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    InstallStateMarker* marker = hub->SetState[static_cast<std::size_t>(i)].get();
    ASSERT_NE(marker, nullptr);
    // One index ties three things together: the marker's place in SetState, its package in
    // GamesList and the parameter of its button. Marker 7 must hold GamesList[7] and sit on a
    // button that passes "7"; reordering just one of them breaks the match.
    EXPECT_EQ(marker->PackageName, hub->GamesList[static_cast<std::size_t>(i)]);
    EXPECT_EQ(marker->GamesSet.get(), hub);
    const platform::UIButton* button = marker->gameObject().GetComponent<platform::UIButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->binding.operation, "OpenGameLink");
    EXPECT_EQ(button->binding.parameter, std::to_string(i));
    // activeSelf reads the marker object's own flag, so a hidden parent would not add to the
    // count.
    hidden += marker->gameObject().activeSelf() ? 0 : 1;
  }
  EXPECT_EQ(hidden, 3);
}

TEST(HubScene, TheBackKeyClosesTheOneAppOfferBeforeItLeaves) {
  Harness h;
  // Neither ad is ready before the scene loads, which leaves the offer and the scene as what the
  // back key acts on.
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
  platform::GameObject* offer = h.Find("MorePanel0");
  ASSERT_TRUE(offer);
  // Opened by hand, so the test does not hang on which panel the stored rotation would show.
  offer->SetActive(true);
  h.Step();
  h.PressKey("escape");
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_FALSE(offer->activeInHierarchy());
  // Past the guard a closed promotion keeps against a tap meant for it.
  h.StepSeconds(1);
  h.PressKey("escape");
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameScene);
}

TEST(HubScene, TheRoundTripScenarioPasses) {
  platform::testing::ScenarioRunner runner;
  std::ostringstream err;
  EXPECT_EQ(runner.RunFile(std::string(POMPOM_SOURCE_DIR) + "/assets/scenarios/hub_round_trip.txt", err), 0)
      << err.str();
}

// MoreGameLink holds the number of the next panel and wraps after 2. The first load shows panel 0
// and leaves 1. The script then stores 2; loading Games again in the same process shows nothing
// and keeps the 2, while the restart shows panel 2 and leaves 0. The 350 coins prove that the
// restart kept the saves.
TEST(HubScene, ScriptsSetAndCheckSavesAndTheBannerAndRestartOnTheSameSaves) {
  // The one-app panel shows once per process and moves its rotation on with each start.
  const char* script = R"(scene Games
expect pref MoreGameLink 1
expect active @MorePanel0 true
frames 3
expect banner hidden
seconds 1
tap @MoreClose
expect active @MoreGames false
expect banner shown
set pref GameCoins 350
set pref MoreGameLink 2
scene Games
expect active @MorePanel0 false
expect pref MoreGameLink 2
restart
expect scene Games
expect active @MorePanel2 true
expect pref MoreGameLink 0
expect pref GameCoins 350
)";
  platform::testing::ScenarioRunner runner;
  std::ostringstream err;
  EXPECT_EQ(runner.Run(script, "hub", err), 0) << err.str();
}

}  // namespace
