// "GameVeer" as it ships: reached from the hub, driven through corners by taps with real trigger contacts,
// the pieces behind the car parked and laid again, a crash at a corner not taken, and the garage.
#include "minigames/veer/content/veer_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "minigames/veer/veer_game_controller.h"
#include "minigames/veer/veer_player.h"
#include "minigames/veer/veer_shop.h"
#include "platform/core/engine.h"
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

}  // namespace
