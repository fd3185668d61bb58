// The runner's vehicle: the eased turn that snaps within 5 degrees, the lean, driving along its facing, the
// way back after a continue, and the crash.
#include "minigames/veer/veer_player.h"

#include <gtest/gtest.h>

#include "minigames/veer/veer_rules.h"
#include "platform/core/engine.h"
#include "platform/math/rotation.h"
#include "tests/minigames/veer/veer_fixture.h"

namespace {

// Checks the vehicle's arithmetic on plain numbers first, then a whole vehicle on the fixture's
// stage. The stage tests set what the vehicle needs, such as speeds or the crash effect, before
// Begin(), then step the harness and read back the transform and the game's state. Time is
// simulated, so the expected distances and delays follow from the seconds stepped.
TEST(VeerRules, ATurnFromNinetyToZeroEasesUntilWithinFiveDegreesThenSnaps) {
  struct Case {
    float yaw, heading, dt, turnSpeed, expected;
  };
  const Case cases[] = {
      {90, 0, 0.1f, 2, 72},                           // 90 + (0 - 90) x 0.2
      {72, 0, 0.1f, 2, 57.6f},                        // still easing
      {6, 0, 0.1f, 2, 4.8f},                          // 6 degrees away: one more eased step
      {4.8f, 0, 0.1f, 2, 0},                          // within 5: snapped
      {90, 0, 0.1f, 100, 0},                          // the factor is at most 1
      {0, 90, 0.1f, 2, 18},    {358, 0, 0.1f, 2, 0},  // 2 degrees the short way round: snapped
  };
  for (const Case& c : cases) {
    // The short way round matters for 358 to 0: a plain difference of 358 degrees would ease,
    // while the real gap of 2 snaps.
    EXPECT_NEAR(GameVeer::SteerYaw(c.yaw, c.heading, c.dt, c.turnSpeed), c.expected, 1e-4)
        << c.yaw << " -> " << c.heading;
  }
}

TEST(VeerRules, RunLengthsRoundHalvesToEven) {
  EXPECT_EQ(GameVeer::RunLength(0.5f), 0);
  EXPECT_EQ(GameVeer::RunLength(1.5f), 2);
  EXPECT_EQ(GameVeer::RunLength(2.5f), 2);
  EXPECT_EQ(GameVeer::RunLength(4.51f), 5);
}

class VeerPlayerTest : public ::testing::Test, public veer_test::Stage {};

TEST_F(VeerPlayerTest, TheVehicleDrivesAlongItsFacingAndLeansIntoTheTurn) {
  vehicle->speed = 3;
  vehicle->turnSpeed = 6;
  Begin();
  h.StepSeconds(1);
  // 3 units a second for one second; the tolerance of 0.15 is 0.05 seconds of driving.
  EXPECT_NEAR(vehicleObject.transform().position().z, 3, 0.15f);
  EXPECT_NEAR(vehicleObject.transform().position().x, 0, 1e-3);
  game->TurnPlayer();
  // Two steps only, to catch the turn midway: later the yaw has snapped to 90 and the lean is
  // gone.
  h.Step(2);
  const platform::Vec3 euler = vehicleObject.transform().eulerAngles();
  EXPECT_GT(euler.y, 5);
  EXPECT_LT(euler.y, 85);
  EXPECT_GT(platform::DeltaAngle(0, euler.z), 1) << "leaning into the turn";
  h.StepSeconds(1);
  EXPECT_NEAR(vehicleObject.transform().eulerAngles().y, 90, 1e-3);
  EXPECT_NEAR(platform::DeltaAngle(0, vehicleObject.transform().eulerAngles().z), 0, 1);
}

TEST_F(VeerPlayerTest, TheWayBackIsOneUnitAlongTheHeadingBeforeTheCrash) {
  Begin();
  vehicleObject.transform().SetPosition({4, 0, 6});
  // A crash while heading 90 follows a turn away from heading 0, so the way back is one unit down
  // z, from 6 to 5. The second call starts from there and, for heading 0, goes one unit down x,
  // from 4 to 3.
  vehicle->SetRestartposition(90);
  EXPECT_EQ(vehicleObject.transform().position(), platform::Vec3(4, 0, 5));
  vehicle->SetRestartposition(0);
  EXPECT_EQ(vehicleObject.transform().position(), platform::Vec3(3, 0, 5));
  EXPECT_EQ(vehicle->turnDirection, 0);
}

TEST_F(VeerPlayerTest, ACrashLeavesItsEffectAndEndsTheGameTwoSecondsLater) {
  vehicle->deathEffect = platform::Prefab{"Crash", [](platform::GameObject&) {}};
  Begin();
  vehicle->Die(1);
  h.Step();
  EXPECT_FALSE(vehicleObject.activeSelf());
  EXPECT_EQ(Count("Crash"), 1);
  // With the single step above this stays just short of two seconds; the next 0.2 goes past them.
  h.StepSeconds(1.9);
  EXPECT_FALSE(game->isGameOver);
  h.StepSeconds(0.2);
  EXPECT_TRUE(game->isGameOver);
}

}  // namespace
