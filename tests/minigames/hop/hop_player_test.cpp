// The hopper's character: one hop per request, the queue of one, bounce-back with its delay, scoring only on
// new ground, rounding, speed, invulnerability and victory.
#include "minigames/hop/hop_player.h"

#include <gtest/gtest.h>

#include "hop_recorder.h"
#include "platform/core/engine.h"
#include "platform/testing/harness.h"

namespace {

using GameHop::HopPlayer;
using platform::GameObject;
using platform::Vec3;
using platform::testing::Harness;

// Runs a HopPlayer on a bare harness, with a recorder in the game controller's place, and reads
// the outcome from the bunny's position, the player's public fields and the recorded calls.
// Requests arrive through Move, through messages sent to the object or through pressed keys, and
// time passes only as the tests step it. The members depend on their order: the harness comes
// first because the objects and components below are made from its engine. targetPosition is
// static, so whoever places the bunny by hand must set it as well.
class HopPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tag is set before the first frame runs, so a lookup by tag in that frame can find the
    // recorder.
    controllerObject.tag = "GameController";
    h.Step();
  }
  // Keeps transform, static target and progress in agreement. Progress counts along x: ground up
  // to that value is already covered and scores nothing.
  void StartAt(Vec3 at, int progress) {
    playerObject.transform().SetPosition(at);
    HopPlayer::targetPosition = at;
    player->moveProgress = progress;
  }
  Vec3 Position() const { return playerObject.transform().position(); }

  Harness h;
  GameObject& controllerObject = h.engine().CreateGameObject("GameController");
  hop_test::Recorder* controller = controllerObject.AddComponent<hop_test::Recorder>();
  GameObject& playerObject = h.engine().CreateGameObject("Bunny");
  HopPlayer* player = playerObject.AddComponent<HopPlayer>();
};

TEST_F(HopPlayerTest, ARepeatedRequestDuringAHopGivesOneHopAnotherGivesTwo) {
  player->Move("forward");
  // The hop from the line above is still under way, so this equal request is dropped and x ends at
  // 1, not 2.
  player->Move("forward");
  h.StepSeconds(2);
  EXPECT_NEAR(Position().x, 1, 0.1f);
  EXPECT_NEAR(Position().z, 0, 1e-5f);
  player->Move("forward");
  // A different direction is queued instead and follows the first hop, ending at x 2 and z 1.
  // Capitals make no difference.
  player->Move("LEFT");
  h.StepSeconds(2);
  EXPECT_NEAR(Position().x, 2, 0.1f);
  EXPECT_NEAR(Position().z, 1, 0.1f);
  EXPECT_EQ(player->nextMove, "stop");
}

TEST_F(HopPlayerTest, CancelMoveReturnsAndTheQueuedRequestLivesOnlyIfTheDelayIsOver) {
  struct Case {
    float delay;
    float expectedZ;
  };
  // With delay 0 the queued "left" is carried out after the return, so z ends at 1. A delay of 5
  // outlasts the 2 s stepped below and the request is gone, so z stays 0.
  for (const Case c : {Case{0, 1}, Case{5, 0}}) {
    SCOPED_TRACE(c.delay);
    StartAt({0, 0, 0}, 0);
    // Both cases share one player, so queue, current move and delay are put back by hand.
    player->nextMove = "stop";
    player->currentMove.clear();
    player->moveDelay = 0;
    player->Move("forward");
    // Three frames leave the hop begun but unfinished, which gives CancelMove something to undo.
    h.Step(3);
    player->CancelMove(c.delay);
    player->Move("left");
    h.StepSeconds(2);
    EXPECT_NEAR(Position().x, 0, 0.1f) << "back at the start of the hop";
    EXPECT_NEAR(Position().z, c.expectedZ, 0.1f);
    EXPECT_EQ(player->nextMove, "stop");
  }
}

TEST_F(HopPlayerTest, CancelMoveStandingStillOnlySetsTargetAndDelay) {
  player->CancelMove(0.5f);
  h.Step();
  EXPECT_EQ(Position(), Vec3(0, 0, 0));
  player->Move("forward");
  EXPECT_EQ(player->nextMove, "forward") << "blocked: only queued";
}

TEST_F(HopPlayerTest, OnlyNewGroundScores) {
  StartAt({3, 0, 0}, 3);
  player->moveScore = 2;
  // From x 3 with progress 3, the first hop reaches 4 and scores. Going back to 3 and forward to 4
  // again covers old ground, and the sideways hops gain no x.
  const char* path[] = {"forward", "backward", "forward", "left", "right"};
  for (const char* step : path) {
    player->Move(step);
    h.StepSeconds(1);
  }
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"ChangeScore 2"}));
  EXPECT_EQ(player->moveProgress, 4);
}

TEST_F(HopPlayerTest, ASidewaysHopRoundsItsTargetAndEndsWithinATenth) {
  // One hop from z 0.06 would aim at 1.06; the target is the whole number 1.
  StartAt({0, 0, 0.06f}, 0);
  player->Move("left");
  EXPECT_EQ(HopPlayer::targetPosition, Vec3(0, 0, 1));
  h.StepSeconds(1);
  EXPECT_FALSE(player->isMoving);
  EXPECT_LE(platform::Distance(Position(), Vec3(0, 0, 1)), 0.1f);
  EXPECT_EQ(playerObject.transform().eulerAngles().y, 270);
}

TEST_F(HopPlayerTest, SetPlayerSpeedDoublesTheHopAndHalvesTheBlock) {
  // Measures the first frame alone, then lets the hop finish so that the next call starts from a
  // standstill.
  auto firstFrameOfHop = [&] {
    const float from = Position().x;
    player->Move("forward");
    h.Step();
    const float moved = Position().x - from;
    h.StepSeconds(1);
    return moved;
  };
  const float dt = h.engine().time.deltaTime;
  EXPECT_NEAR(firstFrameOfHop(), 2.8f * dt, 1e-4f);
  playerObject.SendMessage("SetPlayerSpeed", 2.0f);
  EXPECT_NEAR(firstFrameOfHop(), 5.6f * dt, 1e-4f);
  player->CancelMove(1);
  // At speed 2 the delay runs down twice as fast: 0.55 s of stepping takes off about 1.1, enough
  // for the whole 1.
  h.StepSeconds(0.55);
  EXPECT_LE(player->moveDelay, 0) << "1 s of delay is gone in half a second";
}

TEST_F(HopPlayerTest, InvulnerableIgnoresDeathElseLosesALifeAndVanishes) {
  player->isInvulnerable = true;
  playerObject.SendMessage("Die", 0.0f);
  EXPECT_TRUE(playerObject.activeSelf());
  EXPECT_TRUE(controller->calls.empty());
  player->isInvulnerable = false;
  player->deathEffect = {platform::Prefab{"Poof", [](GameObject&) {}}};
  playerObject.SendMessage("Die", 0.0f);
  EXPECT_FALSE(playerObject.activeSelf());
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"ChangeLives -1"}));
  EXPECT_TRUE(h.Find("Poof(Clone)"));
}

TEST_F(HopPlayerTest, AfterVictoryNeitherRequestsNorKeysMove) {
  playerObject.SendMessage("Victory");
  player->Move("forward");
  h.PressKey("up");
  h.StepSeconds(1);
  EXPECT_EQ(Position(), Vec3(0, 0, 0));
}

TEST_F(HopPlayerTest, ArrowKeysHopButOnlyWhileTheClockRuns) {
  h.PressKey("up");
  h.StepSeconds(1);
  EXPECT_NEAR(Position().x, 1, 0.1f);
  // "right" would show up along z, so z staying 0 proves the press was dropped and not kept until
  // the clock ran again.
  h.engine().time.timeScale = 0;
  h.PressKey("right");
  h.engine().time.timeScale = 1;
  h.StepSeconds(1);
  EXPECT_NEAR(Position().z, 0, 1e-5f);
}

}  // namespace
