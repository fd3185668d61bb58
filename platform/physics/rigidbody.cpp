// Rigidbody: velocity, forces and moves, read from and written to its Bullet body when it is in the world.
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/physics_entry.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {

using detail::FromBt;
using detail::ToBt;

// The caller passes either the three position bits or the three rotation bits, so one helper
// serves linear and angular velocity.
Vec3 Unfrozen(Vec3 v, int constraints, int xBit, int yBit, int zBit) {
  if (constraints & xBit) v.x = 0;
  if (constraints & yBit) v.y = 0;
  if (constraints & zBit) v.z = 0;
  return v;
}

}  // namespace

// Combined on each call without touching `constraints`, so clearing freezeRotation brings back
// whatever bits were set there.
int Rigidbody::EffectiveConstraints() const {
  return constraints | (freezeRotation ? RigidbodyConstraints::FreezeRotation : 0);
}

// entry_ is null while the body is out of the world; the stored velocity answers then.
Vec3 Rigidbody::velocity() const {
  if (!entry_) return velocity_;
  if (entry_->kinematic) return kinematicVelocity_;
  return FromBt(entry_->rigid->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 v) {
  v = Unfrozen(v, EffectiveConstraints(), RigidbodyConstraints::FreezePositionX,
               RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
  if (!entry_) {
    velocity_ = v;
  } else if (entry_->kinematic) {
    kinematicVelocity_ = v;
  } else {
    entry_->rigid->setLinearVelocity(ToBt(v));
    // A sleeping body is not simulated, so without waking it the new velocity would have no
    // effect.
    entry_->rigid->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (!entry_) return angularVelocity_;
  return FromBt(entry_->rigid->getAngularVelocity());
}

// For a kinematic body in the world the value is dropped, not stored.
void Rigidbody::SetAngularVelocity(Vec3 w) {
  w = Unfrozen(w, EffectiveConstraints(), RigidbodyConstraints::FreezeRotationX,
               RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
  if (!entry_) {
    angularVelocity_ = w;
  } else if (!entry_->kinematic) {
    entry_->rigid->setAngularVelocity(ToBt(w));
    entry_->rigid->activate(true);
  }
}

// Only adds to the pending sums, so several calls before a step accumulate. With mass 2, a Force
// of 10 adds an acceleration of 5, which is a change of 0.1 over a 0.02 s step; an Impulse of 10
// adds 5 at once. The mass used is the one at the time of the call.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  // Keeps a zero or negative mass from producing infinite or reversed forces.
  const float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration_ += force / m;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      pendingDeltaV_ += force / m;
      break;
    case ForceMode::VelocityChange:
      pendingDeltaV_ += force;
      break;
  }
}

void Rigidbody::MovePosition(Vec3 position) {
  if (!entry_) {
    transform().SetPosition(position);
    return;
  }
  // Only the target is kept, so a later call before the step replaces an earlier one.
  movePosition_ = position;
  hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(Quat rotation) {
  if (!entry_) {
    transform().SetRotation(rotation);
    return;
  }
  moveRotation_ = rotation;
  hasMoveRotation_ = true;
}

Vec3 Rigidbody::position() const {
  if (!entry_) return transform().position();
  const btTransform& w = entry_->rigid->getWorldTransform();
  // The Bullet body sits at the shape's centre, so the turned offset is taken off to get the
  // object's position: a body at (0, 5, 0) with offset (0, 1, 0) and no rotation gives (0, 4, 0).
  return FromBt(w.getOrigin()) - FromBt(w.getRotation()) * entry_->shapeDesc.offset;
}

Quat Rigidbody::rotation() const {
  if (!entry_) return transform().rotation();
  return FromBt(entry_->rigid->getWorldTransform().getRotation());
}

// Kinematic bodies and bodies out of the world never report sleeping.
bool Rigidbody::IsSleeping() const {
  return entry_ && entry_->dynamic() && !entry_->rigid->isActive();
}

void Rigidbody::WakeUp() {
  if (entry_ && entry_->dynamic()) entry_->rigid->activate(true);
}

void Rigidbody::Sleep() {
  if (!entry_ || !entry_->dynamic()) return;
  // Cleared first so that the body does not resume its old motion when it wakes.
  entry_->rigid->setLinearVelocity(btVector3(0, 0, 0));
  entry_->rigid->setAngularVelocity(btVector3(0, 0, 0));
  // Bullet ignores this request on a body whose state is DISABLE_DEACTIVATION.
  entry_->rigid->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::OnEnable() {
  engine().System<PhysicsWorld>().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
  engine().System<PhysicsWorld>().RemoveRigidbody(*this);
}

}  // namespace platform
