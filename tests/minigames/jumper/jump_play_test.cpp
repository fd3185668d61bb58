// The platform jumper played from the hub: the test waits on the start platform until a platform of the
// next row will be under the bunny when a jump lands, taps then, and does so for several rows; then it
// jumps into a gap, sees the game-over panel with the run's score and gold, and leaves. A restart on the
// same data folder keeps the purse and the best.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "minigames/jumper/jump_services.h"
#include "minigames/jumper/jumper_game.h"
#include "minigames/jumper/platform_controller.h"
#include "minigames/jumper/player_controller.h"
#include "pet/player_prefs_key.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"
#include "tests/minigames/enter_from_hub.h"

namespace {

using namespace GameJump;
using platform::testing::Harness;
using platform::testing::HarnessOptions;

// Whether a platform of the row one jump ahead will be under the player's x once a jump started now lands.
bool LandsOnAPlatform(Harness& h, const PlayerController& player, float jumpSeconds) {
  const platform::Vec3 at = player.transform().position();
  std::vector<PlatformController*> planes;
  h.engine().FindObjectsOfType(planes);
  for (const PlatformController* p : planes) {
    const platform::Vec3 q = p->transform().position();
    if (std::fabs(q.z - (at.z + 3)) > 0.3f || p->stopMoving) continue;
    const float x = q.x + p->dir.x * p->speed * (jumpSeconds + 0.1f);
    if (std::fabs(x - at.x) < 0.6f) return true;
  }
  return false;
}

TEST(JumperPlay, FromTheHubAcrossSeveralRowsIntoAGapAndBackWithThePurseAndBestKept) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pompom-jumper-play";
  std::filesystem::remove_all(dir);
  int score = 0;
  int purse = 0;
  {
    Harness h{HarnessOptions{.dataDir = dir}};
    ASSERT_TRUE(minigame_tests::EnterFromTheHub(h, SceneNames::kGameJump));
    h.StepSeconds(1.2);
    ASSERT_TRUE(h.TapWidget("PlayButton"));
    h.StepSeconds(1.5);
    auto* player = h.FindObjectOfType<PlayerController>();
    auto* manager = h.FindObjectOfType<JumperGame>();
    ASSERT_FALSE(player->touchDisable);
    const float jumpSeconds = player->playerJump->length;

    for (int row = 0; row < 5; ++row) {
      int waited = 0;
      while (!LandsOnAPlatform(h, *player, jumpSeconds) && waited++ < 600) h.Step();
      ASSERT_LT(waited, 600) << "no platform came by for row " << row;
      h.PressKey("space");
      h.StepSeconds(0.7);
      ASSERT_FALSE(manager->gameOver) << "missed row " << row;
      ASSERT_FALSE(player->isTouched);
      EXPECT_EQ(player->count, row + 1);
    }
    score = ScoreManager::Instance->Score;
    EXPECT_GE(score, 5);
    EXPECT_EQ(h.prefs().GetInt("HIGHSCORE"), score);

    // Now into a gap.
    int waited = 0;
    while (LandsOnAPlatform(h, *player, jumpSeconds) && waited++ < 600) h.Step();
    h.Tap({640, 360});
    h.StepSeconds(0.6);
    EXPECT_TRUE(manager->gameOver);
    h.StepSeconds(1.2);
    EXPECT_TRUE(h.Find("GameOverPanel")->activeSelf());
    EXPECT_EQ(h.TextOf("YouScoreLabel"), std::to_string(score));
    const int gold = CoinManager::Instance->Coins;
    EXPECT_EQ(h.TextOf("YouCoinLabel"), std::to_string(gold));
    ASSERT_TRUE(h.TapWidget("ExitButton"));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
    purse = PlayerPrefsKey::GetGameCoins();
    EXPECT_EQ(purse, 200 + gold);
  }
  {
    Harness h{HarnessOptions{.dataDir = dir}};
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameJump));
    h.Step();
    EXPECT_EQ(ScoreManager::Instance->HighScore, score);
    EXPECT_EQ(h.TextOf("BestLabel"), std::to_string(score));
  }
  std::filesystem::remove_all(dir);
}

// A player who lands and then waits rides its platform to the edge of the playfield. There the platform
// leaves, pooled or (with the pool full) destroyed, and the player falls off it: the game ends as a fall.
TEST(JumperPlay, APlayerWhoLandsAndWaitsRidesOffThePlayfieldAndFalls) {
  for (const bool poolFull : {false, true}) {
    SCOPED_TRACE(poolFull ? "pool full" : "pool with room");
    Harness h;
    h.ads().interstitial.SetInterstitialReady(false);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameJump));
    h.StepSeconds(1.2);
    ASSERT_TRUE(h.TapWidget("PlayButton"));
    h.StepSeconds(1.5);
    auto* player = h.FindObjectOfType<PlayerController>();
    auto* manager = h.FindObjectOfType<JumperGame>();
    if (poolFull) JumperGame::maxFreePlanes = 0;
    int waited = 0;
    while (!LandsOnAPlatform(h, *player, player->playerJump->length) && waited++ < 600) h.Step();
    ASSERT_LT(waited, 600);
    h.PressKey("space");
    h.StepSeconds(0.7);
    ASSERT_FALSE(manager->gameOver);
    ASSERT_NE(player->transform().parent(), nullptr) << "riding its platform";

    const platform::Ref<PlayerController> rider(player);
    h.StepSeconds(10);
    ASSERT_TRUE(rider.get()) << "destroyed with its platform";
    EXPECT_TRUE(player->gameObject().activeInHierarchy()) << "pooled with its platform";
    EXPECT_EQ(player->transform().parent(), nullptr);
    EXPECT_TRUE(manager->playerHasFallen);
    EXPECT_TRUE(manager->gameOver);
    EXPECT_TRUE(h.FindIncludingInactive("GameOverPanel")->activeSelf());
  }
}

}  // namespace
