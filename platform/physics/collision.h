// Collision: what OnCollisionEnter and OnCollisionExit receive. It lives only for the call; keep a
// Ref<Collider> to hold on to the other collider.
#pragma once

#include "platform/core/game_object.h"
#include "platform/math/types.h"
#include "platform/physics/collider.h"

namespace platform {

struct ContactPoint {
  Vec3 point{0, 0, 0};
  // Points from the other collider towards the receiving one.
  Vec3 normal{0, 0, 0};
  // Distance between the surfaces there; negative when they overlap.
  float separation = 0;
};

struct Collision {
  // The other collider.
  Collider* collider = nullptr;
  // The deepest contact of the pair (on exit: the last one seen while touching).
  ContactPoint contact;
  // The other body's velocity minus the receiver's: at the impact on enter, at parting on exit.
  Vec3 relativeVelocity{0, 0, 0};

  GameObject& gameObject() const { return collider->gameObject(); }
  Transform& transform() const { return collider->transform(); }
  Rigidbody* rigidbody() const { return collider->attachedRigidbody(); }
  int contactCount() const { return 1; }
  const ContactPoint& GetContact(int) const { return contact; }
};

}  // namespace platform
