// "GameVeer" as it ships: reached from the hub, driven through corners by taps with real trigger contacts,
// the pieces behind the car parked and laid again, a crash at a corner not taken, and the garage.
#include "minigames/veer/content/veer_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "minigames/veer/veer_game_controller.h"
#include "minigames/veer/veer_player.h"
#include "minigames/veer/veer_shop.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"
#include "tests/minigames/enter_from_hub.h"
#include "tests/minigames/log_warnings.h"
#include "tests/minigames/veer/veer_driver.h"

namespace {

using platform::testing::Harness;

class VeerScene : public ::testing::Test {
 protected:
  void Open() {
    h.ads().video.SetReady("rewardedVideo", false);
    ASSERT_TRUE(minigame_tests::EnterFromTheHub(h, SceneNames::kGameVeer));
    game = h.FindObjectOfType<VeerGameController>();
    ASSERT_TRUE(game);
  }
  std::size_t Objects() const { return h.engine().activeScene().objects().size(); }

  Harness h;
  VeerGameController* game = nullptr;
};

TEST_F(VeerScene, FromTheHubTheCarFollowsTheRoadThroughCornersAndTheRoadBehindIsReused) {
  Open();
  EXPECT_TRUE(game->isPaused);
  EXPECT_EQ(game->mainMenuLevelName, SceneNames::kGames);
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  veer_test::Driver driver(h, *game);
  EXPECT_EQ(driver.Through(12), 12);
  ASSERT_TRUE(game->CurrentVehicle()->activeSelf()) << "crashed after " << driver.turns() << " corners";
  EXPECT_GT(game->score, 0);
  EXPECT_GT(game->coin, 1) << "one coin a pickup";
  const std::size_t after12 = Objects();
  EXPECT_EQ(driver.Through(30), 42);
  ASSERT_TRUE(game->CurrentVehicle()->activeSelf());
  EXPECT_GT(game->Pool()->parked(), 0);
  EXPECT_LT(Objects(), after12 + after12 / 4) << "the road behind is parked and laid again";
  EXPECT_FALSE(game->isGameOver);
}

TEST_F(VeerScene, ACornerNotTakenCrashesAndTheResultFollowsTwoSecondsLater) {
  Open();
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  for (int i = 0; i < 300 && game->CurrentVehicle()->activeSelf(); ++i) h.Step();
  ASSERT_FALSE(game->CurrentVehicle()->activeSelf());
  EXPECT_NE(h.engine().FindWithTag("PLayerCrash"), nullptr);
  EXPECT_LT(game->CurrentVehicle()->transform().position().z, 4) << "it left the road at the first corner";
  h.StepSeconds(1.8);
  EXPECT_FALSE(h.Find("ResultPanel"));
  h.StepSeconds(0.4);
  EXPECT_TRUE(h.Find("ResultPanel"));
  EXPECT_EQ(h.TextOf("YouCoin"), std::to_string(game->coin));
}

TEST_F(VeerScene, TheGarageBuysAVanThatThenDrivesAndABadChoiceFallsBackToTheRacer) {
  Open();
  ASSERT_TRUE(h.TapWidget("Vehicle1"));
  EXPECT_TRUE(h.Find("Van"));
  EXPECT_FALSE(h.Find("Racer"));
  EXPECT_EQ(h.prefs().GetInt("Money", 0), 200);
  h.prefs().SetInt("CurrentPlayer", 3);
  const int before = minigames_test::Warnings();
  game->Restart();
  h.Step(2);
  game = h.FindObjectOfType<VeerGameController>();
  EXPECT_EQ(minigames_test::Warnings() - before, 1);
  EXPECT_TRUE(h.Find("Racer")) << "the jeep is not bought";
  EXPECT_EQ(h.prefs().GetInt("Van1Unlock", 0), 1);
  ASSERT_TRUE(h.TapWidget("Vehicle1"));
  EXPECT_TRUE(h.Find("Van")) << "the van bought before is still there";
  EXPECT_EQ(h.prefs().GetInt("Money", 0), 200);
}

TEST_F(VeerScene, TheFirstCornersComeGentlyAndTheFullRoadAfterThem) {
  Open();
  // Along the road (it only ever runs towards +x and +z), the corners laid at the start.
  std::vector<float> corners;
  for (const auto& go : h.engine().activeScene().objects()) {
    if (go->name == "RoadTurn(Clone)" && go->activeInHierarchy())
      corners.push_back(go->transform().position().x + go->transform().position().z);
  }
  std::sort(corners.begin(), corners.end());
  ASSERT_GE(corners.size(), 8u);
  const platform::Vec3 car = game->CurrentVehicle()->transform().position();
  const float speed = game->CurrentVehicle()->GetComponent<GameVeer::VeerPlayer>()->speed;
  EXPECT_GE((corners[0] - (car.x + car.z)) / speed, 4) << "seconds of straight road before the first corner";
  for (std::size_t i = 1; i < corners.size(); ++i)
    EXPECT_GE(corners[i] - corners[i - 1], 3 * scenes::veer_scene::kTileSize)
        << "a straight of two tiles at least";
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  h.Step();
  EXPECT_EQ(game->roadSectionLength, platform::Vec2(0, 5)) << "the road ahead, laid as the car drives";
}

TEST_F(VeerScene, GemsOnTheRoadFillTheGaragesMoneySoEveryVehicleCanBeEarned) {
  Open();
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  // The gems nearest the start, one after the other.
  for (int picked = 0; picked < 2; ++picked) {
    platform::GameObject* gem = nullptr;
    for (const auto& go : h.engine().activeScene().objects()) {
      if (go->name != "GemPickup(Clone)" || !go->activeInHierarchy()) continue;
      const auto along = [](platform::GameObject& g) {
        return g.transform().position().x + g.transform().position().z;
      };
      if (!gem || along(*go) < along(*gem)) gem = go.get();
    }
    ASSERT_TRUE(gem);
    game->CurrentVehicle()->transform().SetPosition(gem->transform().position());
    h.Step(2);
    ASSERT_FALSE(gem->activeInHierarchy()) << "picked up";
  }
  EXPECT_EQ(h.prefs().GetInt("Money", 0), 550) << "500 to start with and 25 a gem";
  game->Restart();
  h.Step(2);
  EXPECT_EQ(h.TextOf("TextMoney"), "550 \u25C6") << "the garage shows it on the next start";
}

// What shows when: the start screen alone, then the HUD and the tap surface while driving, with the score,
// the coins and the best following every pickup; the result shows the best again.
TEST_F(VeerScene, TheStartScreenGivesWayToTheHudWhoseLabelsFollowThePickups) {
  Open();
  EXPECT_TRUE(h.Find("PausePanel"));
  EXPECT_FALSE(h.Find("GamePanel"));
  EXPECT_FALSE(h.Find("TapPanel"));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  EXPECT_FALSE(h.Find("PausePanel"));
  EXPECT_TRUE(h.Find("GamePanel"));
  EXPECT_TRUE(h.Find("TapPanel"));
  EXPECT_EQ(h.TextOf("BestLabel"), "0") << "a fresh install has no best";
  veer_test::Driver driver(h, *game);
  ASSERT_EQ(driver.Through(6), 6);
  ASSERT_GT(game->score, 0);
  // The ground goes along under the car and its grass stays put in the world (one tile every 120 / 48 units).
  const platform::Transform& ground = h.Find("Ground")->transform();
  const platform::Vec3 car = game->CurrentVehicle()->transform().position();
  EXPECT_NEAR(ground.position().x, car.x, 0.5f);
  EXPECT_NEAR(ground.position().z, car.z, 0.5f);
  const platform::Material& grass = h.Find("Ground")->GetComponent<platform::MeshRenderer>()->material();
  const float tile = 120.0f / grass.mainTextureScale.x;
  EXPECT_NEAR(grass.mainTextureOffset.x * tile, -ground.position().x, 0.01f);
  EXPECT_NEAR(grass.mainTextureOffset.y * tile, -ground.position().z, 0.01f);
  EXPECT_EQ(h.TextOf("ScoreLabel"), std::to_string(game->score));
  EXPECT_EQ(h.TextOf("CoinLabel"), std::to_string(game->coin));
  EXPECT_EQ(h.TextOf("BestLabel"), std::to_string(game->score));
  for (int i = 0; i < 300 && game->CurrentVehicle()->activeSelf(); ++i) h.Step();
  h.StepSeconds(2.5);
  ASSERT_TRUE(h.Find("ResultPanel"));
  EXPECT_FALSE(h.Find("TapPanel")) << "no turns taken over the result";
  EXPECT_FALSE(h.Find("GamePanel"));
  EXPECT_EQ(h.TextOf("YouBest"), std::to_string(game->highScore));
  EXPECT_EQ(h.TextOf("YouScore"), std::to_string(game->score));
}

// The way on from the result: "Again" is a fresh run on the start screen; the Games button goes to the hub,
// after the interstitial when one is ready and at once when none is.
TEST_F(VeerScene, FromTheResultAgainStartsAfreshAndGamesLeavesWithOrWithoutAnAd) {
  for (bool adReady : {false, true}) {
    Open();
    h.ads().interstitial.SetInterstitialReady(adReady);
    ASSERT_TRUE(h.TapWidget("PlayButton"));
    for (int i = 0; i < 300 && game->CurrentVehicle()->activeSelf(); ++i) h.Step();
    h.StepSeconds(2.5);
    ASSERT_TRUE(h.Find("ResultPanel"));
    ASSERT_TRUE(h.TapWidget("RestartButton"));
    h.Step(2);
    game = h.FindObjectOfType<VeerGameController>();
    ASSERT_TRUE(game);
    EXPECT_TRUE(h.Find("PausePanel"));
    EXPECT_FALSE(h.Find("ResultPanel"));
    EXPECT_FALSE(game->isGameOver);
    ASSERT_TRUE(h.TapWidget("PlayButton"));
    for (int i = 0; i < 300 && game->CurrentVehicle()->activeSelf(); ++i) h.Step();
    h.StepSeconds(2.5);
    const int adsBefore = h.ads().interstitial.interstitialShows();
    ASSERT_TRUE(h.TapWidget("LeaveButton"));
    h.Step(2);
    if (adReady) {
      EXPECT_EQ(h.ads().interstitial.interstitialShows(), adsBefore + 1);
      EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameVeer) << "the ad comes first";
      ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
      h.Step(2);
    }
    EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  }
}

// The start and every speed-up pop one of the cheering messages over the car.
TEST_F(VeerScene, TheStartAndEachSpeedUpPopACheer) {
  Open();
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  h.Step(2);
  const auto cheering = [&] {
    const platform::GameObject* base = h.Find("MessageDisplay/Base");
    if (!base) return false;
    const std::string& said = h.Find("MessageDisplay/Base/Text")->GetComponent<platform::TextMesh>()->text;
    return std::find(game->levelUpMessages.begin(), game->levelUpMessages.end(), said) !=
           game->levelUpMessages.end();
  };
  EXPECT_TRUE(cheering()) << "at the start";
  h.StepSeconds(2);
  ASSERT_FALSE(cheering());
  const float speed = h.engine().time.timeScale;
  game->ChangeScore(game->levelUpEveryScore);
  h.Step(2);
  EXPECT_GT(h.engine().time.timeScale, speed);
  EXPECT_TRUE(cheering()) << "at the speed-up";
}

// A best stored by an earlier run is on the HUD and the result from the start, before anything scores.
TEST_F(VeerScene, TheStoredBestShowsFromTheStart) {
  h.prefs().SetInt("GameVeer_HighScore", 4200);
  Open();
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  EXPECT_EQ(h.TextOf("BestLabel"), "4200");
  EXPECT_EQ(h.TextOf("YouBest"), "4200");
  EXPECT_EQ(h.TextOf("ScoreLabel"), "0");
}

// The road as it is laid: coins and the rarer gems on it, trees, rocks and houses beside it, never on it.
TEST_F(VeerScene, PickupsLieOnTheRoadAndTheSceneryBesideItNeverOnIt) {
  Open();
  std::vector<platform::Vec3> road;
  int coins = 0, gems = 0, scenery = 0;
  for (const auto& go : h.engine().activeScene().objects()) {
    if (!go->activeInHierarchy()) continue;
    if (go->name == "RoadStraight(Clone)" || go->name == "RoadTurn(Clone)")
      road.push_back(go->transform().position());
    coins += go->name == "CoinPickup(Clone)";
    gems += go->name == "GemPickup(Clone)";
  }
  const float half = static_cast<float>(game->defaultRoadSize) / 2;
  for (const auto& go : h.engine().activeScene().objects()) {
    if (!go->activeInHierarchy()) continue;
    for (const char* kind : {"RoundTree", "PineTree", "Bush", "Rock", "RedHouse", "BlueHouse"}) {
      if (go->name != std::string(kind) + "(Clone)") continue;
      ++scenery;
      const platform::Vec3 at = go->transform().position();
      for (const platform::Vec3& piece : road) {
        EXPECT_FALSE(std::fabs(at.x - piece.x) < half && std::fabs(at.z - piece.z) < half)
            << go->name << " on the road at " << at.x << ", " << at.z;
      }
    }
  }
  EXPECT_GT(coins, 0);
  EXPECT_GT(gems, 0);
  EXPECT_GT(scenery, 10);
}

// After a crash: "No thanks" goes back to the result, which still offers the video; watching it puts the car
// back at the crash behind the start screen, and from there it takes the next corners.
TEST_F(VeerScene, NoThanksReturnsToTheResultAndAWatchedVideoDrivesOnFromTheStartScreen) {
  Open();
  h.ads().video.SetReady("rewardedVideo", true);
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  for (int i = 0; i < 300 && game->CurrentVehicle()->activeSelf(); ++i) h.Step();
  h.StepSeconds(2.5);
  ASSERT_TRUE(h.Find("ResultPanel"));
  EXPECT_FALSE(h.Find("GamePanel"));
  ASSERT_TRUE(h.TapWidget("ContinueButton"));
  EXPECT_TRUE(h.Find("VideoOfferPanel"));
  EXPECT_FALSE(h.Find("ResultPanel"));
  ASSERT_TRUE(h.TapWidget("NoThanksButton"));
  EXPECT_FALSE(h.Find("VideoOfferPanel"));
  ASSERT_TRUE(h.Find("ResultPanel"));
  ASSERT_TRUE(h.TapWidget("ContinueButton"));
  ASSERT_TRUE(h.TapWidget("WatchButton"));
  h.Step();
  ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
  h.Step(2);
  EXPECT_TRUE(h.Find("PausePanel")) << "the continue waits on the start screen";
  EXPECT_EQ(h.engine().time.timeScale, 0);
  ASSERT_TRUE(game->CurrentVehicle()->activeSelf());
  EXPECT_FALSE(h.engine().FindWithTag("PLayerCrash"));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  veer_test::Driver driver(h, *game);
  EXPECT_EQ(driver.Through(2), 2);
  EXPECT_TRUE(game->CurrentVehicle()->activeSelf());
}

}  // namespace
