// Vector helpers: movers, spherical interpolation and angles in the left-handed world.
#include "platform/math/vector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/color.h"
#include "tests/platform/math/math_expect.h"

namespace platform {
namespace {

using test::Near;

// Checks the vector and colour helpers on inputs whose results can be worked out by hand. The
// mover is looped until it lands exactly, and the other helpers are called once per case. Zero
// vectors, opposite directions and factors outside [0, 1] appear beside the ordinary inputs,
// because those are the cases where a direction is undefined or clamping matters.
TEST(MathVector, MoveTowardsLandsExactlyAndNeverOvershoots) {
  const Vec3 target(3.0f, -4.0f, 12.0f);
  Vec3 position(0.0f);
  int steps = 0;
  while (position != target && steps < 100) {
    const Vec3 next = MoveTowards(position, target, 1.5f);
    EXPECT_LE(Distance(next, position), 1.5f + 1e-5f);
    EXPECT_LT(Distance(next, target), Distance(position, target));
    position = next;
    ++steps;
  }
  EXPECT_EQ(position, target);
  // The length of (3, -4, 12) is 13, so eight full steps cover 12 and the ninth covers the last 1.
  EXPECT_EQ(steps, 9);  // 13 units in steps of 1.5
  EXPECT_EQ(MoveTowards(Vec2(1.0f, 1.0f), Vec2(1.0f, 2.0f), 5.0f), Vec2(1.0f, 2.0f));
}

TEST(MathVector, SlerpTurnsTheDirectionAndLerpsTheLength) {
  const Vec3 a(1.0f, 0.0f, 0.0f);
  const Vec3 b(0.0f, 2.0f, 0.0f);
  EXPECT_TRUE(Near(Slerp(a, b, 0.0f), a));
  EXPECT_TRUE(Near(Slerp(a, b, 1.0f), b));
  EXPECT_TRUE(Near(Slerp(a, b, 7.0f), b));
  // Halfway the direction is at 45 degrees and the length midway between 1 and 2, so both
  // components are 0.707 * 1.5 = 1.06.
  const float half = std::sqrt(0.5f) * 1.5f;
  EXPECT_TRUE(Near(Slerp(a, b, 0.5f), Vec3(half, half, 0.0f)));

  // Opposite directions still pass through a perpendicular one.
  const Vec3 mid = Slerp(Vec3(0.0f, 0.0f, 1.0f), Vec3(0.0f, 0.0f, -3.0f), 0.5f);
  // The lengths 1 and 3 average to 2; which perpendicular direction is taken is left open.
  EXPECT_NEAR(Magnitude(mid), 2.0f, 1e-5f);
  EXPECT_NEAR(mid.z, 0.0f, 1e-5f);
}

TEST(MathVector, AnglesAreInDegreesAndSignedByTheAxis) {
  const Vec3 up(0.0f, 1.0f, 0.0f);
  EXPECT_NEAR(Angle(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 3.0f, 0.0f)), 90.0f, 1e-4f);
  EXPECT_NEAR(Angle(Vec3(1.0f, 0.0f, 0.0f), Vec3(-1.0f, 0.0f, 0.0f)), 180.0f, 1e-4f);
  EXPECT_EQ(Angle(Vec3(0.0f), Vec3(1.0f, 0.0f, 0.0f)), 0.0f);
  // Turning +Z onto +X is a positive turn about +Y in this world.
  EXPECT_NEAR(SignedAngle(Vec3(0.0f, 0.0f, 1.0f), Vec3(1.0f, 0.0f, 0.0f), up), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f), up), -90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f)), 90.0f, 1e-4f);
}

TEST(MathVector, ProjectionsReflectionsAndNormalising) {
  EXPECT_TRUE(Near(ProjectOnPlane(Vec3(1.0f, 5.0f, 2.0f), Vec3(0.0f, 3.0f, 0.0f)), Vec3(1.0f, 0.0f, 2.0f)));
  // A zero normal describes no plane, so the vector comes back unchanged.
  EXPECT_TRUE(Near(ProjectOnPlane(Vec3(1.0f, 5.0f, 2.0f), Vec3(0.0f)), Vec3(1.0f, 5.0f, 2.0f)));
  EXPECT_TRUE(Near(Reflect(Vec3(1.0f, -1.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f)), Vec3(1.0f, 1.0f, 0.0f)));
  // A vector this short counts as having no direction and becomes exactly zero instead of being
  // scaled up to length 1.
  EXPECT_EQ(Normalized(Vec3(1e-6f, 0.0f, 0.0f)), Vec3(0.0f));
  EXPECT_TRUE(Near(Normalized(Vec3(0.0f, 0.0f, -4.0f)), Vec3(0.0f, 0.0f, -1.0f)));
  EXPECT_TRUE(Near(Cross(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f)), Vec3(0.0f, 0.0f, 1.0f)));
}

TEST(MathVector, ColourLerpClampsT) {
  const Color from(0.0f, 0.0f, 0.0f, 0.0f);
  const Color to(1.0f, 0.5f, 0.25f, 1.0f);
  EXPECT_EQ(Lerp(from, to, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
  EXPECT_EQ(Lerp(from, to, 3.0f), to);
  EXPECT_EQ(LerpUnclamped(from, to, 2.0f), Color(2.0f, 1.0f, 0.5f, 2.0f));
}

}  // namespace
}  // namespace platform
