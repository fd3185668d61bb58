// Vector helpers with engine semantics: clamped lerps, MoveTowards that never overshoots, angles in degrees,
// and normalising that gives zero for vectors too short to have a direction.
#pragma once

#include <cmath>

#include "platform/math/scalar.h"
#include "platform/math/types.h"

namespace platform {

template <glm::length_t L>
using VecN = glm::vec<L, float, glm::defaultp>;

template <glm::length_t L>
float Dot(const VecN<L>& a, const VecN<L>& b) {
  return glm::dot(a, b);
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return glm::cross(a, b);
}

template <glm::length_t L>
float SqrMagnitude(const VecN<L>& v) {
  return glm::dot(v, v);
}
template <glm::length_t L>
float Magnitude(const VecN<L>& v) {
  return std::sqrt(glm::dot(v, v));
}
template <glm::length_t L>
float Distance(const VecN<L>& a, const VecN<L>& b) {
  return Magnitude(b - a);
}

// Unit vector along v, or zero when v is shorter than 1e-5.
template <glm::length_t L>
VecN<L> Normalized(const VecN<L>& v) {
  const float length = Magnitude(v);
  return length > 1e-5f ? v / length : VecN<L>(0.0f);
}

template <glm::length_t L>
VecN<L> LerpUnclamped(const VecN<L>& a, const VecN<L>& b, float t) {
  return a + (b - a) * t;
}
// t clamped to [0, 1].
template <glm::length_t L>
VecN<L> Lerp(const VecN<L>& a, const VecN<L>& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

// Moves a point towards `target` by at most `maxDistance`, never past it.
template <glm::length_t L>
VecN<L> MoveTowards(const VecN<L>& current, const VecN<L>& target, float maxDistance) {
  const VecN<L> to = target - current;
  const float sqrDistance = glm::dot(to, to);
  if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance)) return target;
  return current + to / std::sqrt(sqrDistance) * maxDistance;
}

// Unsigned angle between two directions, in degrees [0, 180]; 0 when either is (nearly) zero.
template <glm::length_t L>
float Angle(const VecN<L>& from, const VecN<L>& to) {
  const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < 1e-15f) return 0.0f;
  return std::acos(Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

// Angle from `from` to `to`, signed by which side of `axis` the turn is on (Sign semantics: 0 counts as +).
inline float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}
// 2D version: positive when `to` is counter-clockwise of `from` in the XY plane.
inline float SignedAngle(const Vec2& from, const Vec2& to) {
  return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

// v minus its component along `planeNormal` (which need not be unit length); v itself for a zero normal.
inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) {
  const float sqrLength = glm::dot(planeNormal, planeNormal);
  if (sqrLength < 1e-12f) return v;
  return v - planeNormal * (glm::dot(v, planeNormal) / sqrLength);
}

// Mirrors `direction` off a surface with unit `normal`.
template <glm::length_t L>
VecN<L> Reflect(const VecN<L>& direction, const VecN<L>& normal) {
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

// Rotates direction a towards b on the sphere and lerps the length; t clamped to [0, 1].
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);
Vec3 SlerpUnclamped(const Vec3& a, const Vec3& b, float t);

}  // namespace platform
