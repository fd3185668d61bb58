// Spherical interpolation of vectors.
#include "platform/math/vector.h"

namespace platform {

Vec3 SlerpUnclamped(const Vec3& a, const Vec3& b, float t) {
  const float lengthA = Magnitude(a);
  const float lengthB = Magnitude(b);
  if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);

  const Vec3 dirA = a / lengthA;
  const Vec3 dirB = b / lengthB;
  const float cosine = Clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
  const float length = LerpUnclamped(lengthA, lengthB, t);
  if (cosine > 1.0f - 1e-6f) return Normalized(LerpUnclamped(dirA, dirB, t)) * length;

  // Opposite directions span no plane: turn about any axis perpendicular to a.
  Vec3 axis = glm::cross(dirA, dirB);
  if (SqrMagnitude(axis) < 1e-12f) {
    axis = glm::cross(dirA, std::fabs(dirA.x) < 0.9f ? Vec3(1.0f, 0.0f, 0.0f) : Vec3(0.0f, 1.0f, 0.0f));
  }
  axis = glm::normalize(axis);
  const float angle = std::acos(cosine) * t;
  // Rodrigues' rotation of dirA about an axis perpendicular to it.
  const Vec3 direction = dirA * std::cos(angle) + glm::cross(axis, dirA) * std::sin(angle);
  return direction * length;
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
  return SlerpUnclamped(a, b, Clamp01(t));
}

}  // namespace platform
