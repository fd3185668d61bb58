// The brick breaker played from the hub as a player would: launch, keep the paddle under the ball for a
// while, then let the ball go; the result, the way back, and the purse and best score after a restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "minigames/breakout/breakout_game.h"
#include "pet/player_prefs_key.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"
#include "tests/minigames/enter_from_hub.h"

namespace {

using platform::testing::Harness;
using platform::testing::HarnessOptions;

TEST(BreakOutPlay, FromTheHubToAResultAndBackWithThePurseAndBestKeptAcrossARestart) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pompom-breakout-play";
  std::filesystem::remove_all(dir);
  int best = 0;
  int purse = 0;
  {
    Harness h{HarnessOptions{.dataDir = dir}};
    ASSERT_TRUE(minigame_tests::EnterFromTheHub(h, SceneNames::kGameBreakOut));
    auto* manager = h.FindObjectOfType<BreakoutGame>();
    ASSERT_NE(manager, nullptr);

    h.Tap({700, 520});
    // Steer: the paddle follows the ball's x for ten seconds of play.
    const float paddleY = h.ScreenPointOf("Paddle").y;
    h.PointerDown({640, paddleY});
    for (int frame = 0; frame < 300 && manager->currentState() == GameState::Playing; ++frame) {
      h.PointerMove({h.ScreenPointOf("Ball").x, paddleY});
    }
    EXPECT_EQ(manager->currentState(), GameState::Playing) << "the steered ball was lost";
    EXPECT_GE(manager->score, 20);
    // Let it go: the paddle waits in a corner until the ball is lost.
    h.PointerMove({180, paddleY});
    h.PointerUp({180, paddleY});
    for (int s = 0; s < 60 && manager->currentState() == GameState::Playing; ++s) {
      const float ballX = h.ScreenPointOf("Ball").x;
      h.PointerDown({ballX < 640 ? 1100.0f : 180.0f, paddleY});
      h.PointerUp({ballX < 640 ? 1100.0f : 180.0f, paddleY});
      h.StepSeconds(0.5);
    }
    ASSERT_NE(manager->currentState(), GameState::Playing);
    EXPECT_TRUE(h.Find("ResultPanel")->activeSelf());
    EXPECT_EQ(h.TextOf("ResultScoreValue"), std::to_string(manager->score));
    best = manager->best_score;
    purse = PlayerPrefsKey::GetGameCoins();
    EXPECT_EQ(purse, 200 + manager->coin);
    ASSERT_TRUE(h.TapWidget("BackButton"));
    h.Step(2);
    EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  }
  {
    Harness h{HarnessOptions{.dataDir = dir}};
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameBreakOut));
    EXPECT_EQ(h.TextOf("BestLabel"), std::to_string(best));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
