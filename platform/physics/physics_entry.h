// The world's record of one Bullet object (private to the physics module): the collider that shapes it, the
// rigidbody that drives it, and what the world last saw of its object, so that changes are noticed each step.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace platform::detail {

struct PhysicsEntry {
  GameObject* owner = nullptr;
  // The collider giving the shape; nullptr for a body without colliders (it collides with nothing).
  Collider* collider = nullptr;
  // The rigidbody driving the object; nullptr for a static collider.
  Rigidbody* body = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  // The shape it had before, kept for an object that switches back (a body losing and regaining its
  // collider).
  std::unique_ptr<btCollisionShape> spareShape;
  ColliderShape spareDesc;
  std::unique_ptr<btCollisionObject> object;
  // `object` as a rigid body, when `body` is set.
  btRigidBody* rigid = nullptr;
  ColliderShape shapeDesc;
  // Slot in the world's entry list.
  std::size_t index = 0;
  // `object` holds a broadphase proxy in the Bullet world.
  bool added = false;
  // The object takes part: its proxy has its layer's group and mask (a parked one has none).
  bool inWorld = false;

  // The object's pose, layer and trigger flag as last pushed.
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  int layer = -1;
  bool trigger = false;

  // A moved static object is awake for the step that sees the move, then sleeps again.
  bool staticAwake = false;
  std::int64_t movedForStep = -1;

  // Body settings as last applied (negative: not yet).
  float mass = -1;
  float drag = -1;
  float angularDrag = -1;
  float dampingStep = -1;
  float sleepThreshold = -1;
  int constraints = -1;
  bool kinematic = false;
  bool gravity = false;
  CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
  // The linear velocity a dynamic body had going into the step, for the impact velocity of new contacts.
  Vec3 preStepVelocity{0, 0, 0};

  bool dynamic() const { return rigid && !kinematic; }
  Vec3 velocity() const { return rigid ? FromBt(rigid->getLinearVelocity()) : Vec3(0); }
  Vec3 impactVelocity() const { return dynamic() ? preStepVelocity : velocity(); }
};

inline PhysicsEntry* EntryOf(const btCollisionObject* object) {
  return static_cast<PhysicsEntry*>(object->getUserPointer());
}

}  // namespace platform::detail
