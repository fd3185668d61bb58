// The lane hopper in the window: from the hub into the game, hops until a car or the river takes the plush, a
// continue with the video, a second loss and the game-over panel, "Hop again", and the shop on the start
// screen buying the next plush, which the next start shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "minigames/hop/hop_game_controller.h"
#include "pet/player_prefs_key.h"
#include "platform/render/png.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_system.h"
#include "scenes/registry.h"
#include "shell/one_app_promo.h"
#include "shell/scene_names.h"
#include "shell/widgets/symbol_text.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/shared_window.h"

namespace e2e {
namespace {

using platform::GameObject;
using platform::testing::Harness;

// Hops forward, as a player keeps pressing up, until the plush is knocked out or drowned.
bool HopUntilKnockedOut(Harness& h, GameObject& plush) {
  for (int hop = 0; hop < 300 && plush.activeSelf(); ++hop) {
    h.PressKey("up");
    for (int i = 0; i < 10 && plush.activeSelf(); ++i) h.Step();
  }
  return !plush.activeSelf();
}

// Pixels within 40 of colour `c` in a box round where the camera sees `name`: the plush is drawn there.
int NearColourAround(Harness& h, const platform::Image& shot, const char* name, platform::Rgba8 c) {
  const platform::Vec2 at = h.ScreenPointOf(name);
  int n = 0;
  for (int y = static_cast<int>(at.y) - 40; y < at.y + 40; ++y) {
    for (int x = static_cast<int>(at.x) - 40; x < at.x + 40; ++x) {
      if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height())
        n += PixelDistance(shot.GetPixel(x, y), c) < 40 ? 1 : 0;
    }
  }
  return n;
}

// Pixels within 40 of colour `c` inside the named widget: its picture is drawn in that colour.
int NearColourIn(Harness& h, const platform::Image& shot, const char* name, platform::Rgba8 c) {
  const auto* widget = h.Find(name)->GetComponent<platform::RectWidget>();
  const std::optional<platform::UiRect> rect = h.engine().System<platform::UiSystem>().ScreenRectOf(*widget);
  if (!rect) return 0;
  int n = 0;
  for (int y = static_cast<int>(rect->min.y); y < rect->max.y; ++y) {
    for (int x = static_cast<int>(rect->min.x); x < rect->max.x; ++x) {
      if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height())
        n += PixelDistance(shot.GetPixel(x, y), c) < 40 ? 1 : 0;
    }
  }
  return n;
}

std::string Coins(int n) {
  return std::string(scenes::symbol_text::kCoin) + " " + std::to_string(n);
}

class HopWindow : public ::testing::Test {
 protected:
  void Shoot(Harness& h, const std::string& name) {
    const platform::Image shot = h.Screenshot();
    ASSERT_EQ(shot.width(), 1280);
    EXPECT_TRUE(platform::SavePng(shot, folder / name));
  }
  TempFolder folder{"hop-window"};
};

TEST_F(HopWindow, KnockedOutContinuedByVideoKnockedOutAgainThenHopAgainAndANewPlushFromTheShop) {
  platform::sdl::Desktop* desktop = SharedDesktop();
  if (!desktop) GTEST_SKIP() << "no offscreen OpenGL 3.3 window";
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::HarnessOptions options;
  options.host = desktop->Host();
  options.dataDir = folder.path();
  Harness h(options);
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  h.ads().video.SetReady("rewardedVideo", true);
  h.prefs().SetInt("GameCoins", 150);

  ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
  h.StepSeconds(0.5);
  if (auto* more = h.FindObjectOfType<OneAppPromo>()) more->CloseMore();
  h.StepSeconds(0.5);
  ASSERT_TRUE(h.TapWidget(SceneNames::kGameHop));
  for (int i = 0; i < 200 && h.ActiveSceneName() != SceneNames::kGameHop; ++i) h.Step();
  ASSERT_EQ(h.ActiveSceneName(), SceneNames::kGameHop);
  auto* game = h.FindObjectOfType<GameHop::HopGameController>();
  ASSERT_NE(game, nullptr);
  GameObject* bunny = h.Find("Bunny");
  ASSERT_TRUE(bunny);
  h.Step(2);
  Shoot(h, "hop-start.png");
  EXPECT_EQ(h.TextOf("TextCoins"), Coins(150));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  EXPECT_FALSE(game->isPaused);

  for (int i = 0; i < 3; ++i) {
    h.PressKey("up");
    h.StepSeconds(0.4);
  }
  Shoot(h, "hop-play.png");
  EXPECT_GT(NearColourAround(h, h.Screenshot(), "Bunny", {240, 225, 220, 255}), 50) << "no white bunny";

  // Knocked out with a life left and a video ready: the video is the continue.
  ASSERT_TRUE(HopUntilKnockedOut(h, *bunny)) << "still hopping after 300 hops";
  h.Step(2);
  ASSERT_EQ(h.ads().showing().kind, platform::AdKind::Video);
  Shoot(h, "hop-video.png");
  ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
  // The window's frames follow the clock: wait out the ghost's 1.2 s by frames, not by a count.
  for (int i = 0; i < 300 && !bunny->activeSelf(); ++i) h.Step();
  ASSERT_TRUE(bunny->activeSelf()) << "back after the video";
  EXPECT_FALSE(game->isGameOver);
  EXPECT_EQ(h.TextOf("TextLives"), "1");

  // The last life: the game-over panel pays the score into the purse.
  ASSERT_TRUE(HopUntilKnockedOut(h, *bunny));
  for (int i = 0; i < 60 && !game->isGameOver; ++i) h.Step();
  ASSERT_TRUE(game->isGameOver);
  h.Step(2);
  EXPECT_EQ(h.ads().showing().kind, platform::AdKind::None) << "one video per life";
  const int score = game->score;
  EXPECT_GT(score, 0);
  EXPECT_EQ(h.TextOf("GameOverPanel/TextScore"), "SCORE " + std::to_string(score));
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 150 + score);
  EXPECT_EQ(h.prefs().GetInt("GameHop_HighScore", 0), score);
  Shoot(h, "hop-game-over.png");

  // Hop again: a fresh start screen with the shop, which sells the bear for 100.
  ASSERT_TRUE(h.TapWidget("GameOverPanel/RestartButton"));
  h.Step(2);
  game = h.FindObjectOfType<GameHop::HopGameController>();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->isPaused);
  EXPECT_EQ(h.TextOf("TextCoins"), Coins(150 + score));
  ASSERT_TRUE(h.TapWidget("Item1"));
  h.Step();
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50 + score);
  EXPECT_EQ(h.TextOf("TextCoins"), Coins(50 + score));
  Shoot(h, "hop-shop.png");
  EXPECT_GT(NearColourIn(h, h.Screenshot(), "Item1/Portrait", {168, 115, 77, 255}), 200) << "no brown bear";
  ASSERT_TRUE(h.TapWidget("PlayChosenButton"));
  h.Step(2);
  EXPECT_TRUE(h.Find("Bear"));
  EXPECT_FALSE(h.Find("Bunny"));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  h.Step(10);
  Shoot(h, "hop-bear.png");
  EXPECT_GT(NearColourAround(h, h.Screenshot(), "Bear", {168, 115, 77, 255}), 50) << "no brown bear";
  EXPECT_EQ(h.prefs().GetInt("CurrentPlayer", 0), 1);
  EXPECT_EQ(h.prefs().GetInt("HopBearUnlock", 0), 1);
}

}  // namespace
}  // namespace e2e
