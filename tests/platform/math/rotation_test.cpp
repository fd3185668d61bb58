// Rotations: the Euler order and axis conventions of the left-handed Y-up world, Euler read-back in
// [0, 360) through gimbal lock, and quaternion interpolation.
#include "platform/math/rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/math/math_expect.h"

namespace platform {
namespace {

using test::Near;
using test::SameAngles;
using test::SameRotation;

// Checks the rotation functions against hand-worked vectors and against one another. Turns of unit
// axes first pin the sign and order of the Euler angles; later tests build on that by making
// quaternions from angles, reading the angles back and comparing rotations. Look, from-to and
// interpolation results are judged by where vectors end up or by the angle left. Rotations are
// compared as rotations, because q and -q stand for the same one.
TEST(MathRotation, EulerAxesFollowTheLeftHandedConvention) {
  struct Case {
    Vec3 euler, input, expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
      // Z first, then X, then Y: (1,0,0) -Z90-> (0,1,0) -X90-> (0,0,1) -Y90-> (1,0,0).
      {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
      // (0,0,1) -X90-> (0,-1,0); Y leaves it there.
      {{90, 45, 0}, {0, 0, 1}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Rotate(QuatFromEuler(c.euler), c.input), c.expected))
        << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
  }
  // The rightmost factor acts first, so this spells out Z, then X, then Y; three different angles
  // make a swapped order show.
  EXPECT_TRUE(SameRotation(QuatFromEuler(10, 20, 30),
                           AngleAxis(20, {0, 1, 0}) * AngleAxis(10, {1, 0, 0}) * AngleAxis(30, {0, 0, 1})));
}

TEST(MathRotation, EulerReadBackGivesTheSameRotationInZeroTo360) {
  // As X, 90 and 270 hit gimbal lock, 89.99 sits just beside it, and -30 has to come back in
  // range, for example as 330.
  const float angles[] = {0.0f, 90.0f, 180.0f, 270.0f, 359.5f, 45.0f, -30.0f, 89.99f, 12.5f};
  for (float x : angles) {
    for (float y : angles) {
      for (float z : angles) {
        const Quat q = QuatFromEuler(x, y, z);
        const Vec3 e = EulerFromQuat(q);
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(e[i], 0.0f);
          EXPECT_LT(e[i], 360.0f);
        }
        // Rotations are compared, not angles, since several triples describe one rotation: (180,
        // 0, 0) reads back as (0, 180, 180).
        EXPECT_TRUE(SameRotation(QuatFromEuler(e), q)) << x << ", " << y << ", " << z;
      }
    }
  }
}

TEST(MathRotation, EulerReadBackKeepsUnambiguousAngles) {
  const Vec3 cases[] = {{30, 40, 50},   {359.5f, 0, 0}, {0, 270, 0}, {10, 180, 359.5f},
                        {300, 20, 100}, {0, 0, 0},      {0, 0, 180}, {45, 359.5f, 270}};
  for (const Vec3& angles : cases) {
    EXPECT_TRUE(SameAngles(EulerFromQuat(QuatFromEuler(angles)), angles, 2e-3f))
        << angles.x << ", " << angles.y << ", " << angles.z;
  }
  // X past 90 reads back as the equivalent turn with X in [0, 90] or [270, 360).
  EXPECT_TRUE(SameAngles(EulerFromQuat(QuatFromEuler(180, 0, 0)), Vec3(0, 180, 180), 2e-3f));
}

TEST(MathRotation, GimbalLockPutsTheWholeTurnOnY) {
  struct Case {
    Vec3 euler;
    Vec3 expected;
  };
  // Y and Z turn about one axis here, so just their difference or sum survives: 30 - 40 = -10,
  // wrapped to 350, and 30 + 40 = 70.
  const Case cases[] = {
      {{90, 30, 40}, {90, 350, 0}},   // Y and Z cancel when X = 90
      {{270, 30, 40}, {270, 70, 0}},  // and add when X = 270
      {{-90, 0, 10}, {270, 10, 0}},
      {{90, 0, 0}, {90, 0, 0}},
  };
  for (const Case& c : cases) {
    const Vec3 e = EulerFromQuat(QuatFromEuler(c.euler));
    EXPECT_TRUE(SameAngles(e, c.expected, 2e-2f)) << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
    EXPECT_TRUE(SameRotation(QuatFromEuler(e), QuatFromEuler(c.euler)));
  }
}

TEST(MathRotation, LookAndFromToRotations) {
  const Vec3 forwards[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {-0.3f, -5, 0.1f}, {0, 1, 0}, {0, -2, 0}};
  for (const Vec3& f : forwards) {
    const Quat look = LookRotation(f);
    EXPECT_TRUE(Near(Rotate(look, {0, 0, 1}), Normalized(f))) << f.x << ", " << f.y << ", " << f.z;
    EXPECT_NEAR(Dot(Rotate(look, {0, 1, 0}), Normalized(f)), 0.0f, 1e-5f);
    // For a forward close to straight up or down the rotated up axis is almost horizontal, so the
    // sign of its Y says nothing.
    if (std::fabs(Normalized(f).y) < 0.99f) {
      EXPECT_GT(Rotate(look, {0, 1, 0}).y, 0.0f);
    }

    const Vec3 from(0.3f, -1, 2);
    EXPECT_TRUE(Near(Rotate(FromToRotation(from, f), Normalized(from)), Normalized(f)));
    // Opposite vectors have a zero cross product and so fix no turning axis; the check looks at
    // the end direction and leaves the axis open.
    EXPECT_TRUE(Near(Rotate(FromToRotation(f, -f), Normalized(f)), -Normalized(f)));
  }
  EXPECT_TRUE(SameRotation(LookRotation({1, 0, 0}), QuatFromEuler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(LookRotation({0, 0, 1}, {1, 0, 0}), QuatFromEuler(0, 0, -90)));
  EXPECT_TRUE(SameRotation(LookRotation(Vec3(0.0f)), QuatIdentity()));
  EXPECT_TRUE(SameRotation(FromToRotation(Vec3(0.0f), {1, 0, 0}), QuatIdentity()));
}

TEST(MathRotation, SlerpAndRotateTowardsTakeTheShortWay) {
  const Quat a = QuatIdentity();
  const Quat b = AngleAxis(90, {0, 1, 0});
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.0f), a));
  EXPECT_TRUE(SameRotation(Slerp(a, b, 1.0f), b));
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), AngleAxis(45, {0, 1, 0})));
  EXPECT_TRUE(SameRotation(Slerp(a, b, 4.0f), b));
  // Interpolating to -b without flipping its sign would go the long way, 270 degrees, and stand at
  // -135 halfway.
  EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), AngleAxis(45, {0, 1, 0})));  // -b is the same rotation
  EXPECT_TRUE(SameRotation(Lerp(a, -b, 0.5f), AngleAxis(45, {0, 1, 0})));
  EXPECT_NEAR(Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Angle(AngleAxis(350, {1, 0, 0}), AngleAxis(10, {1, 0, 0})), 20.0f, 1e-3f);

  const Quat target = QuatFromEuler(20, 75, 0);
  Quat current = QuatIdentity();
  float remaining = Angle(current, target);
  int steps = 0;
  // Ends on an exact zero, so the last step has to land on the target itself; the step limit stops
  // a loop that does not converge.
  while (remaining > 0.0f && steps < 100) {
    current = RotateTowards(current, target, 10.0f);
    const float next = Angle(current, target);
    EXPECT_NEAR(remaining - next, std::fmin(10.0f, remaining), 1e-2f);
    remaining = next;
    ++steps;
  }
  // The angle is about 77.2 degrees, so seven full steps of 10 and one short one make 8.
  EXPECT_EQ(steps, static_cast<int>(std::ceil(Angle(QuatIdentity(), target) / 10.0f)));
  EXPECT_TRUE(SameRotation(current * Inverse(target), QuatIdentity()));
}

}  // namespace
}  // namespace platform
