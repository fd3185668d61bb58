// Comparisons for the math tests: vectors within a tolerance, and quaternions as rotations (q and -q agree).
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/math.h"

namespace platform::test {

inline ::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
  if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
         << expected.y << ", " << expected.z << ")";
}

// Compares where the rotations send two axes: a quaternion dot is too coarse in float for small angles.
inline ::testing::AssertionResult SameRotation(const Quat& actual, const Quat& expected,
                                               float tolerance = 1e-5f) {
  const Vec3 x(1.0f, 0.0f, 0.0f);
  const Vec3 y(0.0f, 1.0f, 0.0f);
  const float error = std::fmax(Distance(actual * x, expected * x), Distance(actual * y, expected * y));
  if (error <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "rotations differ by " << Angle(actual, expected) << " degrees (axis error " << error << ")";
}

// Euler angles equal modulo 360, each within `tolerance` degrees.
inline ::testing::AssertionResult SameAngles(const Vec3& actual, const Vec3& expected, float tolerance) {
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(DeltaAngle(actual[i], expected[i])) > tolerance) {
      return ::testing::AssertionFailure()
             << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
             << expected.y << ", " << expected.z << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace platform::test
