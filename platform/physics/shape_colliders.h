// The collider shapes: box, sphere, capsule and a one-sided plane.
#pragma once

#include "platform/math/types.h"
#include "platform/physics/collider.h"

namespace platform {

class BoxCollider final : public Collider {
 public:
  // Full edge lengths in local space.
  Vec3 size{1, 1, 1};

 protected:
  ColliderShape Shape(Vec3 worldScale) const override;
};

class SphereCollider final : public Collider {
 public:
  // Scaled by the largest axis of the world scale.
  float radius = 0.5f;

 protected:
  ColliderShape Shape(Vec3 worldScale) const override;
};

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  // End to end, caps included; never less than twice the radius.
  float height = 2.0f;
  // The long axis: 0 = X, 1 = Y, 2 = Z.
  int direction = 1;

 protected:
  ColliderShape Shape(Vec3 worldScale) const override;
};

// The object's local XZ plane facing its up axis, `size` wide (10 x 10, as the plane primitive). It stands on
// a slab below the surface so that fast bodies do not tunnel through; ray tests see only its top face.
class PlaneCollider final : public Collider {
 public:
  Vec2 size{10, 10};
  // Depth of the slab under the surface, in world units.
  static constexpr float kThickness = 0.5f;

 protected:
  ColliderShape Shape(Vec3 worldScale) const override;
};

}  // namespace platform
