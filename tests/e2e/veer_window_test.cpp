// The turning-path runner in the window: from the hub into the game, a dozen corners driven by taps on the
// corners where the camera shows them, a crash at a corner not taken, one continue with the video, a second
// crash and the way back; the purse and the best score as the next run of the game finds them.
#include <gtest/gtest.h>

#include <string>

#include "minigames/veer/veer_game_controller.h"
#include "pet/player_prefs_key.h"
#include "platform/render/png.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/one_app_promo.h"
#include "shell/scene_names.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/mini_game_runs.h"
#include "tests/e2e/shared_window.h"
#include "tests/minigames/veer/veer_driver.h"

namespace e2e {
namespace {

using platform::testing::Harness;

// Drives on without turning until the vehicle leaves the road, then waits for the result.
void CrashAndWaitForTheResult(Harness& h, VeerGameController& game) {
  for (int i = 0; i < 600 && game.CurrentVehicle()->activeSelf(); ++i) h.Step();
  ASSERT_FALSE(game.CurrentVehicle()->activeSelf()) << "no crash";
  for (int i = 0; i < 600 && !h.Find("ResultPanel"); ++i) h.Step();
  ASSERT_TRUE(h.Find("ResultPanel"));
}

// The car and the road where the camera follows them, around the middle of the picture.
void ExpectCarOnRoad(const platform::Image& shot) {
  int red = 0, asphalt = 0;
  for (int y = 220; y < 520; y += 3) {
    for (int x = 480; x < 800; x += 3) {
      const platform::Rgba8 p = shot.GetPixel(x, y);
      if (p.r > 170 && p.g < 90 && p.b < 90) ++red;
      const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
      if (p.r > 50 && p.r < 130 && spread < 20) ++asphalt;
    }
  }
  EXPECT_GT(red, 20) << "no red car";
  EXPECT_GT(asphalt, 500) << "no road";
}

TEST(VeerWindow, DrivenThroughADozenCornersCrashedContinuedCrashedAndKeptByTheNextRun) {
  platform::sdl::Desktop* desktop = SharedDesktop();
  if (!desktop) GTEST_SKIP() << "no offscreen OpenGL 3.3 window";
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  TempFolder folder("veer-window");
  {
    platform::testing::HarnessOptions options;
    options.host = desktop->Host();
    options.dataDir = folder.path();
    Harness h(options);
    h.ads().interstitial.SetInterstitialReady(false);
    h.ads().video.SetReady("video", false);
    h.ads().video.SetReady("rewardedVideo", false);
    const int purse = PlayerPrefsKey::GetGameCoins();
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    h.StepSeconds(0.5);
    if (auto* more = h.FindObjectOfType<OneAppPromo>()) more->CloseMore();
    h.StepSeconds(0.5);
    ASSERT_TRUE(h.TapWidget(SceneNames::kGameVeer));
    for (int i = 0; i < 200 && h.ActiveSceneName() != SceneNames::kGameVeer; ++i) h.Step();
    ASSERT_EQ(h.ActiveSceneName(), SceneNames::kGameVeer);
    auto* game = h.FindObjectOfType<VeerGameController>();
    ASSERT_NE(game, nullptr);
    h.StepSeconds(0.3);
    ASSERT_TRUE(h.TapWidget("PlayButton"));

    veer_test::Driver driver(h, *game);
    ASSERT_EQ(driver.Through(6), 6);
    h.Step(2);
    const platform::Image corner = h.Screenshot();
    ASSERT_EQ(corner.width(), 1280);
    EXPECT_TRUE(platform::SavePng(corner, folder / "veer-corner.png"));
    ExpectCarOnRoad(corner);
    ASSERT_EQ(driver.Through(6), 12);
    ASSERT_TRUE(game->CurrentVehicle()->activeSelf()) << "crashed after " << driver.turns() << " corners";
    const int scoreBefore = game->score;
    EXPECT_GT(scoreBefore, 0);

    h.ads().video.SetReady("rewardedVideo", true);
    CrashAndWaitForTheResult(h, *game);
    EXPECT_TRUE(platform::SavePng(h.Screenshot(), folder / "veer-result.png"));
    ASSERT_TRUE(h.TapWidget("ContinueButton"));
    h.Step();
    ASSERT_TRUE(h.Find("VideoOfferPanel"));
    ASSERT_TRUE(h.TapWidget("WatchButton"));
    h.Step();
    ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
    h.Step(2);
    ASSERT_TRUE(h.Find("PausePanel")) << "the continue waits on the start screen";
    ASSERT_TRUE(game->CurrentVehicle()->activeSelf());
    ASSERT_TRUE(h.TapWidget("PlayButton"));
    EXPECT_GE(driver.Through(2), 14);
    EXPECT_GE(game->score, scoreBefore);

    h.ads().video.SetReady("rewardedVideo", false);
    CrashAndWaitForTheResult(h, *game);
    EXPECT_FALSE(h.Find("ContinueButton")) << "no video, no continue";
    const int coins = game->coin;
    const int best = game->highScore;
    EXPECT_EQ(h.TextOf("YouCoin"), std::to_string(coins));
    ASSERT_TRUE(h.TapWidget("LeaveButton"));
    for (int i = 0; i < 100 && h.ActiveSceneName() != SceneNames::kGames; ++i) h.Step();
    EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse + coins);
    EXPECT_EQ(h.prefs().GetInt("GameVeer_HighScore", 0), best);
  }
  ExpectKeptByTheNextRun(folder, SceneNames::kGameVeer, "GameVeer_HighScore", "BestLabel");
}

}  // namespace
}  // namespace e2e
