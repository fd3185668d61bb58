// The brick breaker's rules without a scene: chain scores, steering, launch, the paddle's range.
#include "minigames/breakout/breakout_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Vec3;

// The count passed in is the number of bricks hit before this one. The first hit comes with
// touched false and count 0 and still earns 5. After that each hit earns five times the count, so
// counts 1, 2, 3 and 4 give 5, 10, 15 and 20.
TEST(BreakoutRules, AChainScoresFiveFiveTenFifteenTwenty) {
  bool touched = false;
  int count = 0;
  const int expected[] = {5, 5, 10, 15, 20};
  for (int points : expected) {
    EXPECT_EQ(breakout_rules::ChainScore(touched, count), points);
    count += 1;
    touched = true;
  }
}

TEST(BreakoutRules, ANearSidewaysBallIsTurnedToTheFixedSlope) {
  struct Case {
    Vec3 velocity;
    float x, z;
  } cases[] = {
      {{26, 0, 1}, 0.9f, 0.1f},        {{-26, 0, 1}, -0.9f, 0.1f}, {{26, 0, -2}, 0.9f, -0.1f},
      {{-26, 0, -0.5f}, -0.9f, -0.1f}, {{26, 0, 0}, 0.9f, 0.1f},
  };
  // The speeds here, about 26, lie between the limits 25 and 30, so clamping cannot blur the
  // result.
  for (const Case& c : cases) {
    const float speed = std::sqrt(c.velocity.x * c.velocity.x + c.velocity.z * c.velocity.z);
    const Vec3 v = breakout_rules::SteerVelocity(c.velocity, 25, 30, 0.1f);
    // Both parts are measured against the speed before the call. They keep their signs, and a z of
    // exactly 0 is sent forwards, as the last case shows.
    EXPECT_NEAR(v.x / speed, c.x, 1e-5f);
    EXPECT_NEAR(v.z / speed, c.z, 1e-5f);
  }
  // Steep enough: untouched.
  const Vec3 steep = breakout_rules::SteerVelocity({20, 0, 18}, 25, 30, 0.1f);
  // A speed of about 26.9 is also within the limits, so neither rule changes this ball.
  EXPECT_NEAR(steep.x, 20, 1e-4f);
  EXPECT_NEAR(steep.z, 18, 1e-4f);
}

TEST(BreakoutRules, SpeedIsHeldBetweenTheLimits) {
  const Vec3 slow = breakout_rules::SteerVelocity({0, 0, 10}, 25, 30, 0.1f);
  EXPECT_NEAR(slow.z, 25, 1e-4f);
  const Vec3 fast = breakout_rules::SteerVelocity({0, 0, -50}, 25, 30, 0.1f);
  // Only the length is cut, from 50 to 30. The ball keeps heading down the board.
  EXPECT_NEAR(fast.z, -30, 1e-4f);
  const Vec3 crawling = breakout_rules::SteerVelocity({0, 0, 0.5f}, 25, 30, 0.1f);
  EXPECT_NEAR(crawling.z, 25, 1e-4f);
  // A ball at rest (waiting on the paddle) stays at rest.
  const Vec3 resting = breakout_rules::SteerVelocity({0, 0, 0}, 25, 30, 0.1f);
  EXPECT_EQ(resting, Vec3(0, 0, 0));
}

TEST(BreakoutRules, ALaunchGoesTowardsThePointAndNeverTowardsThePaddle) {
  const Vec3 up = breakout_rules::LaunchVelocity({0, 0.6f, -10}, Vec3(10, 0.6f, 0), 25, 0, 0);
  // The point is 10 across and 10 ahead of the ball, so the 25 splits evenly, about 17.7 each way.
  EXPECT_NEAR(up.x, 25 / std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(up.z, 25 / std::sqrt(2.0f), 1e-4f);
  EXPECT_EQ(up.y, 0);
  // A point behind the ball: mirrored forwards.
  const Vec3 behind = breakout_rules::LaunchVelocity({0, 0.6f, -10}, Vec3(0, 0.6f, -20), 25, 0, 0);
  EXPECT_NEAR(behind.z, 25, 1e-4f);
  // No point: the random direction, z made positive.
  const Vec3 random = breakout_rules::LaunchVelocity({0, 0, 0}, std::nullopt, 25, -0.6f, -0.8f);
  // The direction (-0.6, -0.8) has length 1. With z flipped, times 25, it gives -15 and 20.
  EXPECT_NEAR(random.x, -15, 1e-4f);
  EXPECT_NEAR(random.z, 20, 1e-4f);
  EXPECT_EQ(random.y, 0) << "on the board";
  // A tap right on the ball: straight up the board.
  EXPECT_EQ(breakout_rules::LaunchVelocity({3, 0.6f, -10}, Vec3(3, 0.6f, -10), 25, 0.5f, 0.5f),
            Vec3(0, 0, 25));
}

TEST(BreakoutRules, TheSlowMotionCurvesEaseBetweenTheirEnds) {
  EXPECT_FLOAT_EQ(breakout_rules::BeginCurve(0), 1);
  EXPECT_FLOAT_EQ(breakout_rules::BeginCurve(1), 0);
  // Input past 1 holds the end value.
  EXPECT_FLOAT_EQ(breakout_rules::BeginCurve(2), 0);
  EXPECT_FLOAT_EQ(breakout_rules::EndCurve(0), 0);
  EXPECT_FLOAT_EQ(breakout_rules::EndCurve(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(breakout_rules::EndCurve(1), 1);
}

}  // namespace
