// The runner's controller: coins and score, the level-up, the path's corners, the ads at a game over, what
// pays and what does not, the exit question, turning, and the rewarded continue.
#include "minigames/veer/veer_game_controller.h"

#include <gtest/gtest.h>

#include "pet/mini_game_data.h"
#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/math/rotation.h"
#include "tests/minigames/veer/veer_fixture.h"

namespace {

using platform::ShowResult;

// Each test gets a fresh stage, whose vehicle has speed 0 and so stays where the test puts it.
class VeerControllerTest : public ::testing::Test, public veer_test::Stage {};

// The run's coins start at 1, not 0, so leaving from the start screen with no score still adds one
// to the purse.
TEST_F(VeerControllerTest, ASceneWhereNothingScoresStillPaysOneCoinOnExit) {
  Begin(false);
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->coin, 1);
  const int purse = PlayerPrefsKey::GetGameCoins();
  h.StepSeconds(1);
  game->ExitLittleGame();
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse + 1);
  EXPECT_FLOAT_EQ(MiniGameData::Game_Start_Time, h.engine().time.time);
}

// Each pickup adds one coin to the starting one, so three give 4. The score then goes from 300 to
// 499, where the speed is unchanged, and the next point makes 500, which raises the time scale
// from 1 to 1.1 and sets increaseCount back to 0.
TEST_F(VeerControllerTest, ThreePickupsScoreThreeHundredAndTheFiveHundredthPointSpeedsUp) {
  Begin();
  // Sent as a float message, the way a block's rule does it, so the conversion to the score's
  // whole number is covered too.
  for (int i = 0; i < 3; ++i) controllerObject.SendMessage("ChangeScore", 100.0f);
  EXPECT_EQ(game->score, 300);
  EXPECT_EQ(game->coin, 4);
  EXPECT_EQ(h.prefs().GetInt(game->HighScoreKey(), 0), 300) << "the best is stored as soon as it is passed";
  EXPECT_FLOAT_EQ(h.engine().time.timeScale, 1);
  game->ChangeScore(199);
  EXPECT_FLOAT_EQ(h.engine().time.timeScale, 1);
  game->ChangeScore(1);
  EXPECT_FLOAT_EQ(h.engine().time.timeScale, 1.1f);
  EXPECT_EQ(game->increaseCount, 0);
  EXPECT_EQ(game->HighScoreKey(), h.ActiveSceneName() + "_HighScore");
}

TEST_F(VeerControllerTest, OnlyTheFirstGameOverOfTheProcessMayShowAnInterstitial) {
  h.ads().interstitial.SetInterstitialReady(true);
  // With no video ready, the interstitial is the only ad that can come up.
  h.ads().video.SetReady("video", false);
  Begin();
  game->StartCoroutine(game->GameOver(0));
  h.Step(2);
  EXPECT_TRUE(Shown(game->gameresultCanvas));
  EXPECT_EQ(h.ads().interstitial.interstitialShows(), 1);
  h.ads().Finish(ShowResult::Finished);
  // Made ready again, so that the count staying at 1 is due to the rule and not to a lack of ads.
  h.ads().interstitial.SetInterstitialReady(true);
  game->StartCoroutine(game->GameOver(0));
  h.Step(2);
  EXPECT_EQ(h.ads().interstitial.interstitialShows(), 1);
  EXPECT_EQ(MiniGameData::Game_Car_Ads_Num, 2);
}

// Unlike the interstitial, the video has no limit of one: two game overs give two shows. Each must
// be finished before the next round.
TEST_F(VeerControllerTest, TheFacadesVideoIsOfferedAtEveryGameOverWhenReady) {
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", true);
  Begin();
  for (int round = 1; round <= 2; ++round) {
    game->StartCoroutine(game->GameOver(0));
    h.Step(2);
    EXPECT_EQ(h.ads().video.shows(), round);
    h.ads().Finish(ShowResult::Finished);
  }
}

// Four sections asked for up front give two corners and no straight. The first stands at (0, 0,
// 2); the path then heads along +x, so the second is 2 units on at (2, 0, 2), and there the
// heading returns to 0.
TEST_F(VeerControllerTest, AStraightRunOfLengthZeroMakesTwoCornersInARow) {
  game->roadSectionLength = {0, 0};
  game->precreateRoads = 4;
  // Far behind, so that no section is laid ahead of it.
  vehicleObject.transform().SetPosition({0, 0, -100});
  Begin();
  // Position and y angle of each corner. The indices below count on the scene listing its objects
  // in the order they were made.
  std::vector<std::pair<platform::Vec3, float>> corners;
  for (const auto& go : h.engine().activeScene().objects()) {
    if (go->name == "Corner(Clone)" && go->activeSelf())
      corners.emplace_back(go->transform().position(), go->transform().eulerAngles().y);
  }
  ASSERT_EQ(corners.size(), 2u);
  EXPECT_EQ(corners[0].first, platform::Vec3(0, 0, 2));
  EXPECT_NEAR(corners[0].second, 0, 1e-3);
  EXPECT_EQ(corners[1].first, platform::Vec3(2, 0, 2));
  EXPECT_NEAR(corners[1].second, 180, 1e-3);
  EXPECT_EQ(game->roadDirection, 0) << "the heading switched twice";
  EXPECT_EQ(Count("Straight"), 0);
}

// Two pickups bring the starting coin to 3. The purse stays as it was through the game over, grows
// by 3 at the restart, and the exit that follows must not pay those 3 again.
TEST_F(VeerControllerTest, RestartPaysTheRunsCoinsLikeExitAndAGameOverPaysNothing) {
  Begin();
  game->ChangeScore(100);
  game->ChangeScore(100);
  const int purse = PlayerPrefsKey::GetGameCoins();
  game->StartCoroutine(game->GameOver(0));
  h.Step(2);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse);
  game->GameMainRestart();
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse + 3);
  game->ExitLittleGame();
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse + 3) << "a run's coins are paid once";
}

// The checks build on each other: the heading is 90 after three taps, so the refused taps must
// leave it at 90, and the last one, with an empty list, has to turn it to 0.
TEST_F(VeerControllerTest, TapsTurnOnlyARunningVehicleAndGiveTheHeadingsInTurn) {
  Begin(false);
  game->TurnPlayer();
  EXPECT_EQ(vehicle->turnDirection, 0) << "not before the start";
  game->Unpause();
  std::vector<float> headings;
  for (int i = 0; i < 3; ++i) {
    game->TurnPlayer();
    headings.push_back(vehicle->turnDirection);
  }
  EXPECT_EQ(headings, (std::vector<float>{90, 0, 90}));
  game->Pause();
  game->TurnPlayer();
  EXPECT_EQ(vehicle->turnDirection, 90) << "not while paused";
  game->Unpause();
  vehicleObject.SetActive(false);
  game->TurnPlayer();
  // Read from the controller, to show that its own heading doesn't run ahead while the vehicle is
  // switched off.
  EXPECT_EQ(game->turnDirection, 90) << "a crashed vehicle takes no turn";
  game->turnDirections.clear();
  vehicleObject.SetActive(true);
  game->TurnPlayer();
  EXPECT_EQ(vehicle->turnDirection, 0) << "with no list, 90 becomes 0";
}

// What No goes back to depends on where the question was asked: the start screen stays paused, a
// running game runs on. Yes ends the run as a game over and brings up the result panel.
TEST_F(VeerControllerTest, TheExitQuestionPausesAndAnswers) {
  Begin(false);
  h.PressKey("escape");
  EXPECT_TRUE(Shown(game->gameisexitCanvas));
  h.PressKey("escape");
  EXPECT_FALSE(Shown(game->gameisexitCanvas)) << "the key closes the question, as No does";
  h.PressKey("escape");
  game->ButtonNo();
  EXPECT_TRUE(game->isPaused) << "asked on the start screen: no goes back to it";
  EXPECT_TRUE(Shown(game->pauseCanvas));
  game->Unpause();
  h.PressKey("escape");
  EXPECT_TRUE(game->isPaused);
  EXPECT_FLOAT_EQ(h.engine().time.timeScale, 0);
  game->ButtonNo();
  EXPECT_FALSE(game->isPaused);
  EXPECT_FALSE(Shown(game->gameisexitCanvas));
  h.PressKey("escape");
  game->ButtonYes();
  // The game over runs as a coroutine, so it needs frames before the result panel shows.
  h.Step(2);
  EXPECT_TRUE(game->isGameOver);
  EXPECT_TRUE(Shown(game->gameresultCanvas));
  // Swaps the panels by hand to get the state in which the video offer stands in place of the
  // result.
  game->gameresultCanvas.get()->SetActive(false);
  game->adsCanvase.get()->SetActive(true);
  const int purse = PlayerPrefsKey::GetGameCoins();
  h.PressKey("escape");
  EXPECT_FALSE(Shown(game->gameisexitCanvas));
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse + game->coin)
      << "with the result (or the video offer in its place) up, back leaves at once";
}

class VeerContinueTest : public VeerControllerTest, public ::testing::WithParamInterface<ShowResult> {};

// The run is brought to a crash with every ad switched off, then one rewarded video ends with the
// result under test. Score 100 and 2 coins must survive in each case, and isGameOver stays true
// even after a successful continue.
TEST_P(VeerContinueTest, AFinishedVideoPutsTheVehicleBackOnTheRoadOtherResultsOnlyLog) {
  // The tag is how the test finds the wreck, so it must be spelled the same here and in the
  // lookups below.
  vehicle->deathEffect = platform::Prefab{"Crash", [](platform::GameObject& fx) { fx.tag = "PLayerCrash"; }};
  h.ads().video.SetReady("video", false);
  h.ads().interstitial.SetInterstitialReady(false);
  Begin();
  game->ChangeScore(100);
  vehicleObject.transform().SetPosition({0, 0, 5});
  vehicleObject.SendMessage("Die", 0.0f);
  // Long enough for the delayed game over that Die sets off to reach the result panel.
  h.StepSeconds(2.2);
  ASSERT_TRUE(Shown(game->gameresultCanvas));
  ASSERT_NE(h.engine().FindWithTag("PLayerCrash"), nullptr);
  h.ads().video.SetReady("rewardedVideo", true);
  game->ShowRewardedAd();
  ASSERT_TRUE(h.ads().Finish(GetParam()));
  h.Step();
  // The vehicle's return and the wreck's removal go together: both happen for a finished video and
  // neither does otherwise.
  const bool finished = GetParam() == ShowResult::Finished;
  EXPECT_EQ(vehicleObject.activeSelf(), finished);
  EXPECT_EQ(h.engine().FindWithTag("PLayerCrash") == nullptr, finished);
  EXPECT_EQ(game->score, 100);
  EXPECT_EQ(game->coin, 2);
  EXPECT_TRUE(game->isGameOver);
  if (finished) {
    EXPECT_TRUE(h.Logged("The ad was successfully shown."));
    // The crash was at z 5 with heading 0, so one unit back gives z 4, and the heading becomes 90.
    EXPECT_EQ(vehicleObject.transform().position(), platform::Vec3(0, 0, 4)) << "one unit back along +z";
    EXPECT_EQ(vehicle->turnDirection, 90) << "and turned the way it missed";
    EXPECT_TRUE(game->isPaused);
    EXPECT_FALSE(Shown(game->adsCanvase));
  } else {
    EXPECT_TRUE(h.Logged(GetParam() == ShowResult::Skipped ? "The ad was skipped before reaching the end."
                                                           : "The ad failed to be shown."));
  }
  h.ads().video.SetReady("rewardedVideo", false);
  game->ShowRewardedAd();
  // Finish returns false when no ad is showing, which proves that the second request opened
  // nothing.
  EXPECT_FALSE(h.ads().Finish(ShowResult::Finished)) << "no video, no second continue";
}

INSTANTIATE_TEST_SUITE_P(Results, VeerContinueTest,
                         ::testing::Values(ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed));

// Die leaves a delayed game over pending. The continue comes one frame later, and 3 seconds are
// more than the 2.2 that are enough for the result panel in the test above, so a game over still
// pending would show up here.
TEST_F(VeerControllerTest, AContinueBeforeTheCrashsGameOverVoidsIt) {
  Begin();
  vehicleObject.SendMessage("Die", 0.0f);
  h.Step();
  game->RewardResumeGame();
  game->Unpause();
  h.StepSeconds(3);
  EXPECT_FALSE(Shown(game->gameresultCanvas));
  EXPECT_FALSE(game->isGameOver);
}

}  // namespace
