// Scalar helpers: rounding, angle wrapping and the "never overshoot" movers.
#include "platform/math/scalar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Pins the edge behaviour of the scalar helpers with inputs and worked results. Rounding, wrapping
// and clamping are checked by single calls, while the movers run in loops that feed each result
// back in, so that overshoot or a failure to arrive shows up over many steps. Where landing on the
// target itself is the rule, the comparison is exact.
TEST(MathScalar, RoundingSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float value;
    int round, floor, ceil;
  };
  const Case cases[] = {
      {2.5f, 2, 2, 3},  {3.5f, 4, 3, 4},     {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3},
      {0.5f, 0, 0, 1},  {1.5f, 2, 1, 2},     {-0.5f, 0, -1, 0},   {2.49f, 2, 2, 3},
      {2.51f, 3, 2, 3}, {-1.2f, -1, -2, -1}, {7.0f, 7, 7, 7},     {-7.0f, -7, -7, -7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
    EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
    EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    EXPECT_EQ(Round(c.value), static_cast<float>(c.round)) << c.value;
  }
}

TEST(MathScalar, RoundingSaturatesWhereACastWouldBeUndefined) {
  // Out-of-range values go to the nearest int limit; NaN has no nearest one and gives 0.
  EXPECT_EQ(RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(FloorToInt(-1e20f), INT_MIN);
  EXPECT_EQ(CeilToInt(std::numeric_limits<float>::infinity()), INT_MAX);
  EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathScalar, AnglesWrapTheShortWayRound) {
  EXPECT_FLOAT_EQ(DeltaAngle(1080.0f, 90.0f), 90.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
  // Exactly half a turn could go either way; it counts as +180.
  EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(-720.0f, 45.0f), 45.0f);

  // The difference 189 wraps to -171, and 1 - 171 = -170; the result is not wrapped back into [0,
  // 360).
  EXPECT_FLOAT_EQ(LerpAngle(1.0f, 190.0f, 1.0f), -170.0f);
  EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);

  EXPECT_FLOAT_EQ(Repeat(-1.0f, 360.0f), 359.0f);
  EXPECT_FLOAT_EQ(Repeat(725.0f, 360.0f), 5.0f);
  // A zero length gives 0, where a plain floating-point modulo would give NaN.
  EXPECT_FLOAT_EQ(Repeat(3.0f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(PingPong(1.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(PingPong(4.0f, 2.0f), 0.0f);
  // The wave rises from 0 to 2 and falls back over a period of 4, so -0.5 sits at 3.5 and gives
  // 0.5.
  EXPECT_FLOAT_EQ(PingPong(-0.5f, 2.0f), 0.5f);
}

TEST(MathScalar, MoveTowardsLandsExactlyAndNeverOvershoots) {
  struct Case {
    float from, to, step;
  };
  const Case cases[] = {{0.0f, 10.0f, 3.0f}, {5.0f, -2.5f, 0.7f}, {1.0f, 1.0f, 1.0f}, {0.1f, 0.3f, 0.1f}};
  for (const Case& c : cases) {
    float value = c.from;
    // The inequality is exact, so stopping near the target without landing on it fails the check
    // after the loop.
    for (int i = 0; i < 100 && value != c.to; ++i) {
      const float next = MoveTowards(value, c.to, c.step);
      EXPECT_LE(std::fabs(c.to - next), std::fabs(c.to - value)) << c.from << " -> " << c.to;
      EXPECT_LE(std::fabs(next - value), c.step * 1.0001f);
      value = next;
    }
    EXPECT_EQ(value, c.to) << c.from << " -> " << c.to;
  }

  EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_FLOAT_EQ(MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
}

TEST(MathScalar, SmoothDampSettlesOnTheTargetWithoutPassingIt) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    const float next = SmoothDamp(value, 10.0f, velocity, 0.3f, 1000.0f, 1.0f / 30.0f);
    ASSERT_GE(next, value);
    ASSERT_LE(next, 10.0f);
    value = next;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);

  // The speed limit caps each frame's movement.
  value = 0.0f;
  // The same variable goes into each call, so it restarts at 0 together with the value.
  velocity = 0.0f;
  for (int frame = 0; frame < 10; ++frame) {
    const float next = SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
    EXPECT_LE(next - value, 5.0f * 0.1f + 1e-4f);
    value = next;
  }
  EXPECT_EQ(SmoothDamp(3.0f, 9.0f, velocity, 0.1f, 5.0f, 0.0f), 3.0f);
}

TEST(MathScalar, SmallRulesGameCodeLeansOn) {
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-0.001f), -1.0f);
  EXPECT_EQ(Clamp(5, 0, 3), 3);
  EXPECT_EQ(Clamp(-1.5f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // An empty range gives 0 instead of dividing 0 by 0.
  EXPECT_EQ(InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);

  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Approximately(0.0f, 5e-7f));
  // The tolerance grows with the size of the values: 0.5 passes at 1e6, while 1e-5 is too much at
  // 1 and at 0.
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Approximately(1.0f, 1.00001f));
  EXPECT_FALSE(Approximately(0.0f, 1e-5f));
}

}  // namespace
}  // namespace platform
