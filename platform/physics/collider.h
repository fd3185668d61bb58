// Collider: the shape of an object for contacts, triggers and ray tests, on the object's layer. A collider on
// an object with an enabled Rigidbody shapes that body; any other collider is static and follows its
// Transform.
#pragma once

#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/math/types.h"
#include "platform/physics/physic_material.h"

namespace platform {

class Rigidbody;
namespace detail {
struct PhysicsEntry;
}

// What the physics world builds its shape from, already scaled by the object's world scale. `offset` is where
// the shape's centre sits from the object's origin, in the object's rotated frame.
struct ColliderShape {
  enum class Kind : std::uint8_t { Box, Sphere, Capsule, Slab };
  Kind kind = Kind::Box;
  // Box and Slab: half extents. Sphere: x = radius. Capsule: x = radius, y = height including the caps.
  Vec3 dims{0, 0, 0};
  Vec3 offset{0, 0, 0};
  // Capsule axis: 0 = X, 1 = Y, 2 = Z.
  int axis = 1;
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
 public:
  // A trigger reports OnTriggerEnter instead of pushing things.
  bool isTrigger = false;
  PhysicMaterial material;
  // Centre of the shape in the object's local space.
  Vec3 center{0, 0, 0};

  // The enabled Rigidbody whose body this collider shapes, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class PhysicsWorld;
  virtual ColliderShape Shape(Vec3 worldScale) const = 0;

 private:
  detail::PhysicsEntry* entry_ = nullptr;
  // Non-zero while the collider is in the world; a new one each time it enters, so stale contacts are told
  // apart.
  std::uint32_t serial_ = 0;
};

}  // namespace platform
