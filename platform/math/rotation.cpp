// Quaternion construction, Euler decomposition and interpolation.
#include "platform/math/rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"
#include "platform/math/vector.h"

namespace platform {
namespace {

// Wraps degrees into [0, 360) after the float conversion, so tiny negatives do not round up to 360.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
  const float length = Magnitude(axis);
  if (length < 1e-6f) return QuatIdentity();
  const float half = degrees * kDeg2Rad * 0.5f;
  const Vec3 unit = axis / length;
  const float s = std::sin(half);
  return Quat(std::cos(half), unit.x * s, unit.y * s, unit.z * s);
}

Quat QuatFromEuler(const Vec3& degrees) {
  const Quat qx = AngleAxis(degrees.x, Vec3(1.0f, 0.0f, 0.0f));
  const Quat qy = AngleAxis(degrees.y, Vec3(0.0f, 1.0f, 0.0f));
  const Quat qz = AngleAxis(degrees.z, Vec3(0.0f, 0.0f, 1.0f));
  return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& q) {
  // Work in double, on the quaternion itself. For q = qY * qX * qZ with half angles hx, hy, hz:
  //   w + x = (cos hx + sin hx) cos(hy - hz),   y - z = (cos hx + sin hx) sin(hy - hz),
  //   w - x = (cos hx - sin hx) cos(hy + hz),   y + z = (cos hx - sin hx) sin(hy + hz).
  // Near a pole one pair shrinks, but so does the effect of its angle on the rotation, so the read-back
  // rotation stays accurate right up to gimbal lock (unlike reading Y and Z off the matrix separately).
  double w = q.w, x = q.x, y = q.y, z = q.z;
  const double norm = std::sqrt(w * w + x * x + y * y + z * z);
  if (norm < 1e-12) return Vec3(0.0f);
  w /= norm, x /= norm, y /= norm, z /= norm;

  const double plus = std::hypot(w + x, y - z);   // cos hx + sin hx, 0 at X = -90
  const double minus = std::hypot(w - x, y + z);  // cos hx - sin hx, 0 at X = +90
  const double halfX = std::atan2(plus - minus, plus + minus);
  double difference = std::atan2(y - z, w + x);  // hy - hz
  double sum = std::atan2(y + z, w - x);         // hy + hz

  // Gimbal lock: Y and Z turn about the same axis; the undefined pair is set so Z = 0 and Y takes the turn.
  constexpr double kPole = 1e-6;
  if (minus < kPole) {
    sum = difference;
  } else if (plus < kPole) {
    difference = sum;
  }
  constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
  return Vec3(WrapDegrees(2.0 * halfX * kToDegrees), WrapDegrees((sum + difference) * kToDegrees),
              WrapDegrees((sum - difference) * kToDegrees));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f) return QuatIdentity();
  const float cosine = glm::dot(a, b);
  if (cosine >= 1.0f - 1e-6f) return QuatIdentity();
  if (cosine <= -1.0f + 1e-6f) {
    // Half a turn about any axis perpendicular to `from`.
    Vec3 axis = glm::cross(a, Vec3(1.0f, 0.0f, 0.0f));
    if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(a, Vec3(0.0f, 1.0f, 0.0f));
    return AngleAxis(180.0f, axis);
  }
  const Vec3 axis = glm::cross(a, b);
  return Normalized(Quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = Normalized(forward);
  if (SqrMagnitude(f) == 0.0f) return QuatIdentity();
  Vec3 right = glm::cross(up, f);
  const float rightLength = Magnitude(right);
  if (rightLength < 1e-6f) return FromToRotation(Vec3(0.0f, 0.0f, 1.0f), f);
  right /= rightLength;
  const Vec3 trueUp = glm::cross(f, right);
  return Normalized(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quat Inverse(const Quat& q) {
  return glm::inverse(q);
}

Quat Normalized(const Quat& q) {
  const float length = std::sqrt(glm::dot(q, q));
  if (length < 1e-6f) return QuatIdentity();
  return q / length;
}

float Angle(const Quat& a, const Quat& b) {
  const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
  return Normalized(glm::slerp(a, b, t));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  return SlerpUnclamped(a, b, Clamp01(t));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  const Quat target = glm::dot(a, b) < 0.0f ? -b : b;
  return Normalized(Quat(LerpUnclamped(a.w, target.w, t), LerpUnclamped(a.x, target.x, t),
                         LerpUnclamped(a.y, target.y, t), LerpUnclamped(a.z, target.z, t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace platform
