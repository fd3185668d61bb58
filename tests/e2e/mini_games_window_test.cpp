// The memory cards and the quiz played in the window from the hub: a whole round of each by clicking, the
// result panel, the way back to the hub, and a purse that grew by exactly the coins the result showed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "minigames/memory/memory_game_controller.h"
#include "minigames/quiz/game_math_controller.h"
#include "pet/player_prefs_key.h"
#include "platform/render/png.h"
#include "platform/sdl/desktop.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/one_app_promo.h"
#include "shell/scene_names.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/shared_window.h"
#include "tests/minigames/memory/memory_table.h"

namespace e2e {
namespace {

using platform::testing::Harness;

// Plays whole rounds in a shared desktop window, with each test building its own harness on it. A
// test notes the purse, enters a game from the hub, plays by tapping widgets and reads the coins
// off the result panel. It then goes back to the hub and compares the purse with that reading. The
// game's own state is read along the way to choose taps and to tell when the round is over.
class MiniGamesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_ = SharedDesktop();
    // A skip in SetUp keeps the test body from running, so Options can use the desktop pointer
    // without a check.
    if (!desktop_) GTEST_SKIP() << "no offscreen OpenGL 3.3 window";
    scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  }

  platform::testing::HarnessOptions Options() const {
    platform::testing::HarnessOptions o;
    o.host = desktop_->Host();
    return o;
  }

  // From the hub, with no ad in the way, into `game`.
  void EnterFromTheHub(Harness& h, const char* game) {
    h.ads().interstitial.SetInterstitialReady(false);
    h.ads().video.SetReady("video", false);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    h.StepSeconds(0.5);
    // The promotion may be absent, so a null result just moves on to the tap.
    if (auto* more = h.FindObjectOfType<OneAppPromo>()) more->CloseMore();
    h.StepSeconds(0.5);
    ASSERT_TRUE(h.TapWidget(game));
    // Stops at the first frame in which the game's scene is active; after 200 frames the assert
    // below reports the scene reached instead.
    for (int i = 0; i < 200 && h.ActiveSceneName() != game; ++i) h.Step();
    ASSERT_EQ(h.ActiveSceneName(), game);
  }

  void Shoot(Harness& h, const std::string& name) {
    // Both tests write to this one fixed folder, so their picture names must differ.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pompom_mini_games_window";
    std::filesystem::create_directories(dir);
    const platform::Image shot = h.Screenshot();
    ASSERT_EQ(shot.width(), 1280);
    EXPECT_TRUE(platform::SavePng(shot, dir / name));
  }

  platform::sdl::Desktop* desktop_ = nullptr;
};

TEST_F(MiniGamesWindow, AMemoryRoundByClickingPaysTheCoinsItShows) {
  Harness h(Options());
  const int purse = PlayerPrefsKey::GetGameCoins();
  EnterFromTheHub(h, SceneNames::kGameMemory);
  memory_test::MemoryTable table(h);
  MemoryGameController& game = *table.Open();
  table.SolveDeck();
  table.Settle();
  ASSERT_EQ(game.coin, 2);

  // Tapped one card at a time rather than through Attempt, to catch the moment when both wrong
  // cards are face up.
  const auto miss = table.Mismatch();
  table.Tap(miss.first);
  table.Settle();
  table.Tap(miss.second);
  h.StepSeconds(0.3);
  ASSERT_EQ(game.uncoveredCards, 2);
  Shoot(h, "memory_two_up.png");
  table.Settle();
  // Wrong pairs then use up the remaining steps: the round ends with the 2 coins from the solved
  // deck.
  h.StepSeconds(0.3);
  while (!game.is_gameover && game.step > 0) table.Attempt(table.Mismatch());
  h.StepSeconds(0.5);
  ASSERT_TRUE(game.is_gameover);
  ASSERT_TRUE(h.TapWidget("NoThanksButton"));
  h.Step(2);
  Shoot(h, "memory_result.png");
  const std::string shown = h.TextOf("YouCoin").value_or("");
  EXPECT_EQ(shown, "2");
  ASSERT_TRUE(h.TapWidget("OverBackButton"));
  h.Step(3);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse + std::atoi(shown.c_str()));
}

TEST_F(MiniGamesWindow, AQuizRoundOfThreeRightAnswersPaysTheCoinsItShows) {
  Harness h(Options());
  const int purse = PlayerPrefsKey::GetGameCoins();
  EnterFromTheHub(h, SceneNames::kGameMath);
  auto* quiz = h.FindObjectOfType<GameMathController>();
  ASSERT_NE(quiz, nullptr);
  h.StepSeconds(0.3);
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  h.StepSeconds(0.5);
  Shoot(h, "quiz_question.png");
  for (int i = 0; i < 3; ++i) {
    // The right button is asked for again before each tap, since it belongs to the current
    // question.
    ASSERT_TRUE(h.TapWidget("Answer" + std::to_string(quiz->rightButton())));
    h.StepSeconds(0.4);
  }
  ASSERT_EQ(quiz->scoreNow(), 30);
  // No more answers are given; frames run until the round ends by itself, 1000 at most.
  for (int i = 0; i < 1000 && quiz->playing(); ++i) h.Step();
  ASSERT_FALSE(quiz->playing());
  h.Step(2);
  Shoot(h, "quiz_result.png");
  const std::string shown = h.TextOf("ResultCoinValue").value_or("");
  EXPECT_EQ(shown, "3");
  ASSERT_TRUE(h.TapWidget("ResultBackButton"));
  h.Step(3);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  // The score of 30 shows as 3 coins, so a purse of 150 would have to read 153.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse + std::atoi(shown.c_str()));
}

}  // namespace
}  // namespace e2e
