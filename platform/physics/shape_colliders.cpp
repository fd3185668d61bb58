// The collider shapes' dimensions at a given world scale.
#include "platform/physics/shape_colliders.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Turns a collider's local size and centre into world-scaled dimensions and an offset. Dimensions
// use absolute values, so a mirrored scale never gives a negative extent, while the offset keeps
// its sign and mirrors with the object.
ColliderShape BoxCollider::Shape(Vec3 worldScale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.dims = glm::abs(size * worldScale) * 0.5f;
  s.offset = center * worldScale;
  return s;
}

ColliderShape SphereCollider::Shape(Vec3 worldScale) const {
  const Vec3 a = glm::abs(worldScale);
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.dims = Vec3(std::abs(radius) * std::max({a.x, a.y, a.z}), 0, 0);
  s.offset = center * worldScale;
  return s;
}

ColliderShape CapsuleCollider::Shape(Vec3 worldScale) const {
  const Vec3 a = glm::abs(worldScale);
  const int axis = std::clamp(direction, 0, 2);
  const float across = axis == 0 ? std::max(a.y, a.z) : axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.axis = axis;
  const float r = std::abs(radius) * across;
  // Radius 0.5 and height 2 along Y at scale (3, 1, 1) give r = 1.5, so the length rises from 2 to
  // 3.
  s.dims = Vec3(r, std::max(std::abs(height) * a[axis], 2 * r), 0);
  s.offset = center * worldScale;
  return s;
}

ColliderShape PlaneCollider::Shape(Vec3 worldScale) const {
  const Vec3 a = glm::abs(worldScale);
  ColliderShape s;
  s.kind = ColliderShape::Kind::Slab;
  s.dims = Vec3(std::abs(size.x) * a.x * 0.5f, kThickness * 0.5f, std::abs(size.y) * a.z * 0.5f);
  // Half the unscaled thickness down puts the slab's top face on the plane itself.
  s.offset = center * worldScale - Vec3(0, kThickness * 0.5f, 0);
  return s;
}

}  // namespace platform
