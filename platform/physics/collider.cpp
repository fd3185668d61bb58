// Colliders join the engine's physics world while enabled.
#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_entry.h"
#include "platform/physics/physics_world.h"

namespace platform {

Rigidbody* Collider::attachedRigidbody() const {
  return entry_ ? entry_->body : nullptr;
}

void Collider::OnEnable() {
  engine().System<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
  engine().System<PhysicsWorld>().RemoveCollider(*this);
}

}  // namespace platform
