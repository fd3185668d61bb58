// Rotations: quaternions built from Euler angles (degrees, applied Z, then X, then Y), axis-angle and
// look directions, and their interpolation. Left-handed, Y up: a positive angle turns clockwise when
// looking along the axis, so Euler (0, 90, 0) turns +Z onto +X.
#pragma once

#include "platform/math/types.h"

namespace platform {

inline Quat QuatIdentity() {
  return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation by `degrees` about `axis` (any length); identity for a zero axis.
Quat AngleAxis(float degrees, const Vec3& axis);

// q = qY * qX * qZ: Z is applied first, then X, then Y.
Quat QuatFromEuler(const Vec3& degrees);
inline Quat QuatFromEuler(float x, float y, float z) {
  return QuatFromEuler(Vec3(x, y, z));
}

// Euler angles (degrees, each in [0, 360)) that QuatFromEuler turns back into `q`. At X = 90 or 270 the
// decomposition is not unique: Z is then 0 and Y carries the whole turn.
Vec3 EulerFromQuat(const Quat& q);

// Rotation whose +Z points along `forward` and whose +Y is as close to `up` as possible. Identity for a zero
// forward; when forward is parallel to up, the shortest turn from +Z to forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0.0f, 1.0f, 0.0f));

// Shortest rotation turning direction `from` onto direction `to`; identity if either is zero.
Quat FromToRotation(const Vec3& from, const Vec3& to);

Quat Inverse(const Quat& q);
// Unit quaternion along q, or identity for a (nearly) zero one.
Quat Normalized(const Quat& q);
inline Vec3 Rotate(const Quat& q, const Vec3& v) {
  return q * v;
}
inline float Dot(const Quat& a, const Quat& b) {
  return glm::dot(a, b);
}

// Angle between two rotations, in degrees [0, 180].
float Angle(const Quat& a, const Quat& b);

// Spherical interpolation the short way round; Slerp clamps t to [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
// Normalised linear interpolation the short way round, t clamped; cheaper than Slerp for small steps.
Quat Lerp(const Quat& a, const Quat& b, float t);

// Turns `from` towards `to` by at most `maxDegrees`, never past it.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace platform
