// "GameHop"'s continue by video as a player meets it: the hopper comes back with a fair lead on the death
// line, and the ghost that stands in meanwhile wears the chosen plush and scores only new ground.
#include <gtest/gtest.h>

#include "minigames/hop/content/hop_scene.h"
#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_player.h"
#include "minigames/hop/hop_scene_behaviours.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"

namespace {

using GameHop::HopGameController;
using GameHop::HopPlayer;
using platform::GameObject;
using platform::testing::Harness;

class HopContinue : public ::testing::Test {
 protected:
  // Opens the game with plush `plush` chosen, a rewarded video ready that plays until it is finished.
  void Open(int plush) {
    h.prefs().SetInt("CurrentPlayer", plush);
    h.ads().video.SetReady("rewardedVideo", true);
    h.ads().video.showSeconds = -1;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameHop));
    game = h.FindObjectOfType<HopGameController>();
    ASSERT_TRUE(game);
    hopper = game->playerObjects[static_cast<std::size_t>(plush)].get();
    ASSERT_TRUE(hopper);
    game->Unpause();
  }
  // Hops `direction` and waits for the hop to end.
  void Hop(GameObject& who, const char* direction) {
    who.GetComponent<HopPlayer>()->Move(direction);
    h.StepSeconds(0.6);
  }
  // Loses a life and watches the video to its end.
  void DieAndWatch() {
    hopper->GetComponent<HopPlayer>()->Die(0);
    h.Step();
    ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
    h.Step();
  }
  float LineX() const { return game->deathLineObject.get()->transform().position().x; }

  Harness h;
  HopGameController* game = nullptr;
  GameObject* hopper = nullptr;
};

TEST_F(HopContinue, AfterTheDeathLineTakesTheHopperTheVideoGivesBackTheLeadItStartedWith) {
  Open(0);
  const float lead = hopper->transform().position().x - LineX();
  for (int i = 0; i < 900 && hopper->activeSelf(); ++i) h.Step();
  ASSERT_FALSE(hopper->activeSelf()) << "the line took the hopper that stood still";
  // The line runs on while the video plays.
  h.StepSeconds(3);
  ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
  h.StepSeconds(game->respawnTime + 0.1f);
  ASSERT_TRUE(hopper->activeSelf()) << "back after the respawn time";
  EXPECT_NEAR(hopper->transform().position().x - LineX(), lead, 0.5f);
  h.StepSeconds(2);
  EXPECT_TRUE(hopper->activeSelf()) << "standing still, it is not taken again at once";
  EXPECT_FALSE(game->isGameOver);
}

TEST_F(HopContinue, AfterTheRiverTheHopperComesBackOnTheLandBehindIt) {
  Open(0);
  GameObject* river = nullptr;
  for (const auto& go : h.engine().activeScene().objects()) {
    if (go->name == "RiverLane(Clone)" && go->activeInHierarchy()) river = go.get();
    if (river) break;
  }
  ASSERT_TRUE(river);
  const float riverX = river->transform().position().x;
  // Sunk in the deep water.
  hopper->transform().SetPosition({riverX, -1, 0.2f});
  h.Step(2);
  ASSERT_FALSE(hopper->activeSelf());
  ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
  h.StepSeconds(game->respawnTime + 1);
  ASSERT_TRUE(hopper->activeSelf()) << "not sunk again on its return";
  const platform::Vec3 back = hopper->transform().position();
  EXPECT_LT(back.x, riverX);
  EXPECT_EQ(back.y, 0) << "on the ground";
  EXPECT_EQ(back.z, 0) << "on the grid";
  bool firm = false;
  for (const auto& go : h.engine().activeScene().objects()) {
    firm = firm || (go->activeInHierarchy() && go->GetComponent<GameHop::HopPlatform>() &&
                    go->transform().position() == platform::Vec3(back.x, 0, 0));
  }
  EXPECT_TRUE(firm) << "on land: a land lane or the start's grass";
  auto* player = hopper->GetComponent<HopPlayer>();
  EXPECT_EQ(player->moveHeight, 0) << "its next hop stays on the ground";
}

TEST_F(HopContinue, TheGhostWearsTheChosenPlush) {
  for (int plush = 0; plush < 3; ++plush) {
    SCOPED_TRACE(plush);
    Open(plush);
    DieAndWatch();
    GameObject* ghost = game->respawnObject.get();
    ASSERT_TRUE(ghost->activeSelf()) << "the ghost stands in while the hopper respawns";
    const auto color = [](GameObject& who) {
      return who.transform()
          .Find("Model/Look/Body")
          ->gameObject()
          .GetComponent<platform::Renderer>()
          ->sharedMaterial()
          .color();
    };
    const platform::Color look = color(*ghost), own = color(*hopper);
    EXPECT_EQ(platform::Vec3(look.r, look.g, look.b), platform::Vec3(own.r, own.g, own.b));
    EXPECT_LT(look.a, 1) << "see-through";
  }
}

TEST_F(HopContinue, TheGhostScoresOnlyNewGroundAndHandsItsProgressBack) {
  Open(1);
  auto* player = hopper->GetComponent<HopPlayer>();
  player->isInvulnerable = true;
  Hop(*hopper, "forward");
  Hop(*hopper, "forward");
  ASSERT_EQ(game->score, 2);
  player->isInvulnerable = false;
  // Time enough for the ghost's four hops.
  game->respawnTime = 3;
  DieAndWatch();
  // Where the hopper comes back, nothing may take it.
  player->isInvulnerable = true;
  GameObject* ghost = game->respawnObject.get();
  ASSERT_TRUE(ghost->activeSelf());
  Hop(*ghost, "left");
  EXPECT_EQ(game->score, 2) << "a sideways hop never scores";
  Hop(*ghost, "backward");
  Hop(*ghost, "forward");
  EXPECT_EQ(game->score, 2) << "ground already scored";
  Hop(*ghost, "forward");
  EXPECT_EQ(game->score, 3) << "new ground";
  h.StepSeconds(game->respawnTime);
  ASSERT_TRUE(hopper->activeSelf());
  EXPECT_EQ(player->moveProgress, 3) << "the hopper goes on from the ghost's progress";
}

}  // namespace
