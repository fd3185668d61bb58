// PhysicsWorld's entries: the Bullet object, shape and body settings behind each collider and rigidbody,
// parked for reuse once deleted, and the registration of the components that make and drop them.
#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {
namespace {

using detail::LayerIndex;
using detail::PhysicsEntry;
using detail::ToBt;

constexpr float kMinMass = 1e-4f;
// A kinematic body that moves further than this in one step jumped there: it gets no velocity from the move.
constexpr float kTeleportDistance = 1.0f;
// A body without colliders still needs some inertia.
constexpr float kPlaceholderRadius = 0.5f;

// Bullet's damping keeps (1 - d)^h of the velocity per step; drag keeps 1 / (1 + drag·h).
float BulletDamping(float drag, float step) {
  if (drag <= 0 || step <= 0) return 0;
  const float kept = std::pow(1.0f / (1.0f + drag * step), 1.0f / step);
  return std::clamp(1.0f - kept, 0.0f, 1.0f);
}

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& desc) {
  const Vec3 d = glm::max(desc.dims, Vec3(1e-4f));
  switch (desc.kind) {
    case ColliderShape::Kind::Box:
    case ColliderShape::Kind::Slab:
      return std::make_unique<btBoxShape>(ToBt(d));
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(d.x);
    case ColliderShape::Kind::Capsule: {
      const float cylinder = std::max(0.0f, d.y - 2 * d.x);
      if (desc.axis == 0) return std::make_unique<btCapsuleShapeX>(d.x, cylinder);
      if (desc.axis == 2) return std::make_unique<btCapsuleShapeZ>(d.x, cylinder);
      return std::make_unique<btCapsuleShape>(d.x, cylinder);
    }
  }
  return std::make_unique<btSphereShape>(d.x);
}

ColliderShape PlaceholderShape() {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.dims = Vec3(kPlaceholderRadius, 0, 0);
  return s;
}

// A rigid body that can be set up afresh, so that a parked one is reused without leaving the world.
class ReusableRigidBody final : public btRigidBody {
 public:
  using btRigidBody::btRigidBody;
  void Reset(const btRigidBodyConstructionInfo& info) {
    // As a new body: the mass set up below clears the static flag.
    setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    setupRigidBody(info);
    clearForces();
  }
};

// Zero on frozen axes, one elsewhere.
btVector3 AxisFactors(int constraints, int xBit, int yBit, int zBit) {
  return btVector3((constraints & xBit) ? 0.0f : 1.0f, (constraints & yBit) ? 0.0f : 1.0f,
                   (constraints & zBit) ? 0.0f : 1.0f);
}

}  // namespace

// ---- Entries ----

PhysicsEntry& PhysicsWorld::Impl::NewEntry(GameObject& owner, bool rigid, const ColliderShape& shape) {
  // A spare of the kind asked for, one that already has the shape if there is one.
  std::size_t pick = spares.size();
  for (std::size_t i = 0; i < spares.size(); ++i) {
    const PhysicsEntry& s = *spares[i];
    if ((s.rigid != nullptr) != rigid) continue;
    pick = i;
    if ((s.shape && s.shapeDesc == shape) || (s.spareShape && s.spareDesc == shape)) break;
  }
  std::unique_ptr<PhysicsEntry> e;
  if (pick < spares.size()) {
    e = std::move(spares[pick]);
    spares[pick] = std::move(spares.back());
    spares.pop_back();
    PhysicsEntry fresh;
    fresh.shape = std::move(e->shape);
    fresh.shapeDesc = e->shapeDesc;
    fresh.spareShape = std::move(e->spareShape);
    fresh.spareDesc = e->spareDesc;
    fresh.object = std::move(e->object);
    fresh.rigid = e->rigid;
    fresh.added = true;
    *e = std::move(fresh);
    e->object->forceActivationState(ACTIVE_TAG);
    e->object->setDeactivationTime(0);
  } else {
    e = std::make_unique<PhysicsEntry>();
  }
  e->owner = &owner;
  e->index = entries.size();
  entries.push_back(std::move(e));
  return *entries.back();
}

// A deleted entry's Bullet object stays in the world, parked, for the next collider or body of its kind:
// pooled objects go in and out every few seconds, and a new broadphase proxy, shape and body each time would
// cost heap allocations in steady frames.
void PhysicsWorld::Impl::DeleteEntry(PhysicsEntry& e) {
  Remove(e);
  const std::size_t index = e.index;
  if (index + 1 != entries.size()) {
    std::swap(entries[index], entries.back());
    entries[index]->index = index;
  }
  std::unique_ptr<PhysicsEntry> owned = std::move(entries.back());
  entries.pop_back();
  if (!owned->added || spares.size() >= kMaxSpares) {
    Discard(*owned);
    return;
  }
  owned->owner = nullptr;
  owned->collider = nullptr;
  owned->body = nullptr;
  if (owned->rigid) {
    owned->rigid->setLinearVelocity(btVector3(0, 0, 0));
    owned->rigid->setAngularVelocity(btVector3(0, 0, 0));
    owned->rigid->setGravity(btVector3(0, 0, 0));
    owned->rigid->clearForces();
  }
  // Not simulated, and its bounds are not updated.
  owned->object->forceActivationState(DISABLE_SIMULATION);
  spares.push_back(std::move(owned));
}

void PhysicsWorld::Impl::Discard(PhysicsEntry& e) {
  if (!e.added) return;
  if (e.rigid) {
    world->removeRigidBody(e.rigid);
  } else {
    world->removeCollisionObject(e.object.get());
  }
  e.added = false;
  e.inWorld = false;
}

// Leaving and entering the world park and unpark the Bullet object: a parked proxy has no filter group or
// mask, so it forms no pairs and no ray test sees it.
void PhysicsWorld::Impl::Insert(PhysicsEntry& e) {
  if (e.inWorld) return;
  e.layer = e.owner->layer;
  const int layer = LayerIndex(e.layer);
  const int group = e.collider ? static_cast<int>(1u << layer) : 0;
  const int mask = e.collider ? layerMasks[static_cast<std::size_t>(layer)] : 0;
  if (!e.added) {
    if (e.rigid) {
      world->addRigidBody(e.rigid, group, mask);
    } else {
      world->addCollisionObject(e.object.get(), group, mask);
    }
    e.added = true;
  } else {
    btBroadphaseProxy* proxy = e.object->getBroadphaseHandle();
    proxy->m_collisionFilterGroup = group;
    proxy->m_collisionFilterMask = mask;
    // The broadphase looks for pairs only when bounds change: the forced update finds them where it stands,
    // as for a new proxy.
    world->updateSingleAabb(e.object.get());
    const btVector3 lo = proxy->m_aabbMin, hi = proxy->m_aabbMax;
    broadphase->setAabbForceUpdate(proxy, lo, hi, dispatcher.get());
  }
  if (e.rigid) e.rigid->setGravity(e.gravity ? world->getGravity() : btVector3(0, 0, 0));
  e.inWorld = true;
}

void PhysicsWorld::Impl::Remove(PhysicsEntry& e) {
  if (!e.inWorld) return;
  btBroadphaseProxy* proxy = e.object->getBroadphaseHandle();
  proxy->m_collisionFilterGroup = 0;
  proxy->m_collisionFilterMask = 0;
  broadphase->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher.get());
  e.inWorld = false;
}

PhysicsEntry& PhysicsWorld::Impl::MakeStatic(Collider& collider) {
  Transform& t = collider.transform();
  const ColliderShape desc = collider.Shape(t.lossyScale());
  PhysicsEntry& e = NewEntry(collider.gameObject(), false, desc);
  e.collider = &collider;
  if (!e.object) e.object = std::make_unique<btCollisionObject>();
  AssignShape(e, desc);
  e.object->setUserPointer(&e);
  e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  SetTrigger(e, collider.isTrigger);
  e.position = t.position();
  e.rotation = t.rotation();
  Place(e);
  Insert(e);
  // Awake for its first step, so that it meets the other static objects it was placed into.
  e.object->setActivationState(ACTIVE_TAG);
  e.staticAwake = true;
  e.movedForStep = stepIndex;
  world->updateSingleAabb(e.object.get());
  collider.entry_ = &e;
  return e;
}

void PhysicsWorld::Impl::SetTrigger(PhysicsEntry& e, bool trigger) {
  e.trigger = trigger;
  int flags = e.object->getCollisionFlags();
  flags = trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                  : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  e.object->setCollisionFlags(flags);
}

void PhysicsWorld::Impl::SetBodyShape(PhysicsEntry& e, Collider* collider) {
  const bool wasIn = e.inWorld;
  Remove(e);
  e.collider = collider;
  Transform& t = e.owner->transform();
  AssignShape(e, collider ? collider->Shape(t.lossyScale()) : PlaceholderShape());
  SetTrigger(e, collider && collider->isTrigger);
  e.mass = -1;
  ApplyBodySettings(e, false);
  ApplyCcd(e);
  e.position = t.position();
  e.rotation = t.rotation();
  Place(e);
  if (wasIn) Insert(e);
  if (collider) collider->entry_ = &e;
}

void PhysicsWorld::Impl::AssignShape(PhysicsEntry& e, const ColliderShape& desc) {
  if (!e.shape || !(desc == e.shapeDesc)) {
    if (e.spareShape && desc == e.spareDesc) {
      std::swap(e.shape, e.spareShape);
      std::swap(e.shapeDesc, e.spareDesc);
    } else {
      e.spareShape = std::move(e.shape);
      e.spareDesc = e.shapeDesc;
      e.shape = BuildShape(desc);
      e.shapeDesc = desc;
    }
  }
  if (e.object) e.object->setCollisionShape(e.shape.get());
}

void PhysicsWorld::Impl::ReplaceShape(PhysicsEntry& e, const ColliderShape& desc) {
  AssignShape(e, desc);
  if (e.rigid) {
    e.mass = -1;  // the inertia follows the shape
    ApplyCcd(e);
  }
}

bool PhysicsWorld::Impl::ApplyBodySettings(PhysicsEntry& e, bool force) {
  Rigidbody& rb = *e.body;
  btRigidBody& body = *e.rigid;
  bool reinsert = false;
  if (force || rb.isKinematic != e.kinematic) {
    e.kinematic = rb.isKinematic;
    reinsert = !force;
    if (e.kinematic) {
      body.setMassProps(0, btVector3(0, 0, 0));
      body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
      body.forceActivationState(DISABLE_DEACTIVATION);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.setInterpolationWorldTransform(body.getWorldTransform());
      if (!force) rb.kinematicVelocity_ = Vec3(0);
    } else {
      body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      e.mass = -1;
      body.forceActivationState(ACTIVE_TAG);
      body.setDeactivationTime(0);
      if (!force) {
        body.setLinearVelocity(ToBt(rb.kinematicVelocity_));
        body.setAngularVelocity(btVector3(0, 0, 0));
      }
    }
  }
  const float mass = std::max(rb.mass, kMinMass);
  if (!e.kinematic && (force || mass != e.mass)) {
    e.mass = mass;
    btVector3 inertia(0, 0, 0);
    e.shape->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    // Re-applied below: the gravity force scales with the mass, the turning sleep speed with the shape.
    e.gravity = !rb.useGravity;
    e.sleepThreshold = -1;
  }
  if (force || rb.useGravity != e.gravity) {
    e.gravity = rb.useGravity;
    body.setGravity(e.gravity ? world->getGravity() : btVector3(0, 0, 0));
  }
  const float step = engine.time.fixedDeltaTime;
  if (force || rb.drag != e.drag || rb.angularDrag != e.angularDrag || step != e.dampingStep) {
    e.drag = rb.drag;
    e.angularDrag = rb.angularDrag;
    e.dampingStep = step;
    body.setDamping(BulletDamping(rb.drag, step), BulletDamping(rb.angularDrag, step));
  }
  const int constraints = rb.EffectiveConstraints();
  if (force || constraints != e.constraints) {
    e.constraints = constraints;
    const btVector3 linear =
        AxisFactors(constraints, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                    RigidbodyConstraints::FreezePositionZ);
    const btVector3 angular =
        AxisFactors(constraints, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                    RigidbodyConstraints::FreezeRotationZ);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
  }
  if (force || rb.sleepThreshold != e.sleepThreshold) {
    e.sleepThreshold = rb.sleepThreshold;
    // Energy per kilogram to speeds: E = v² / 2 moving, E = ω² k² / 2 turning (k: radius of gyration).
    const float speed = std::sqrt(2.0f * std::max(0.0f, rb.sleepThreshold));
    btVector3 perKilogram(0, 0, 0);
    e.shape->calculateLocalInertia(1.0f, perKilogram);
    const float gyration = std::sqrt(std::max({perKilogram.x(), perKilogram.y(), perKilogram.z(), 0.0025f}));
    body.setSleepingThresholds(speed, speed / gyration);
  }
  if (force || rb.collisionDetectionMode != e.detection) {
    e.detection = rb.collisionDetectionMode;
    ApplyCcd(e);
  }
  return reinsert;
}

void PhysicsWorld::Impl::ApplyCcd(PhysicsEntry& e) {
  if (e.detection != CollisionDetectionMode::Continuous || !e.collider) {
    e.rigid->setCcdMotionThreshold(0);
    e.rigid->setCcdSweptSphereRadius(0);
    return;
  }
  btTransform identity;
  identity.setIdentity();
  btVector3 lo, hi;
  e.shape->getAabb(identity, lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  const float smallest = std::min({half.x(), half.y(), half.z()});
  e.rigid->setCcdMotionThreshold(smallest * 0.5f);
  e.rigid->setCcdSweptSphereRadius(smallest * 0.8f);
}

void PhysicsWorld::Impl::Place(PhysicsEntry& e) {
  const btTransform target(ToBt(e.rotation), ToBt(e.position + e.rotation * e.shapeDesc.offset));
  if (e.rigid) {
    if (e.kinematic) {
      const float moved =
          (target.getOrigin() - e.rigid->getInterpolationWorldTransform().getOrigin()).length();
      e.rigid->setWorldTransform(target);
      if (moved > kTeleportDistance || !e.inWorld) e.rigid->setInterpolationWorldTransform(target);
    } else {
      e.rigid->setWorldTransform(target);
      e.rigid->setInterpolationWorldTransform(target);
      e.rigid->activate(true);
    }
  } else {
    e.object->setWorldTransform(target);
    if (e.inWorld) {
      e.object->setActivationState(ACTIVE_TAG);
      e.staticAwake = true;
      e.movedForStep = stepIndex;
      WakePartners(*e.collider);
    }
  }
  if (e.inWorld) {
    // A static object that scripts move a little every step (traffic, platforms) gets a tree volume that
    // reaches half its size ahead along its motion, so the broadphase re-places it every few steps instead of
    // every one. Static objects join no islands, so the looser volume changes no body's sleep.
    if (!e.rigid) broadphase->m_prediction = 1;
    world->updateSingleAabb(e.object.get());
    broadphase->m_prediction = 0;
  }
}

void PhysicsWorld::Impl::WakePartners(const Collider& collider) {
  const std::uint32_t serial = collider.serial_;
  if (serial == 0) return;
  for (const ContactPair& p : contacts.pairs()) {
    Collider* other = nullptr;
    if (p.a == &collider) other = p.b;
    if (p.b == &collider) other = p.a;
    if (other && other->entry_ && other->entry_->rigid) other->entry_->rigid->activate(true);
  }
}

// ---- Registration ----

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.serial_ != 0) return;
  collider.serial_ = impl_->nextSerial++;
  if (impl_->nextSerial == 0) impl_->nextSerial = 1;
  Rigidbody* rb = collider.gameObject().GetComponent<Rigidbody>();
  if (rb && rb->entry_ && !rb->entry_->collider) {
    impl_->SetBodyShape(*rb->entry_, &collider);
  } else {
    impl_->MakeStatic(collider);
  }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (collider.serial_ == 0) return;
  impl_->WakePartners(collider);
  impl_->contacts.Forget(collider.serial_);
  collider.serial_ = 0;
  PhysicsEntry* e = collider.entry_;
  collider.entry_ = nullptr;
  if (!e) return;
  if (!e->body) {
    impl_->DeleteEntry(*e);
    return;
  }
  // The body takes its shape from another collider of the object, or goes shapeless.
  Collider* next = nullptr;
  for (const auto& c : e->owner->components()) {
    auto* other = dynamic_cast<Collider*>(c.get());
    if (!other || other == &collider || !other->entry_ || other->entry_->body) continue;
    if (!next || (next->isTrigger && !other->isTrigger)) next = other;
  }
  if (next) impl_->DeleteEntry(*next->entry_);
  impl_->SetBodyShape(*e, next);
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
  if (rb.entry_) return;
  Impl& w = *impl_;
  Collider* shapeFrom = nullptr;
  for (const auto& c : rb.gameObject().components()) {
    auto* collider = dynamic_cast<Collider*>(c.get());
    if (!collider || !collider->entry_) continue;
    if (!shapeFrom || (shapeFrom->isTrigger && !collider->isTrigger)) shapeFrom = collider;
  }
  PhysicsEntry& e = w.NewEntry(
      rb.gameObject(), true, shapeFrom ? shapeFrom->Shape(rb.transform().lossyScale()) : PlaceholderShape());
  e.body = &rb;
  w.AssignShape(e, PlaceholderShape());
  const btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, e.shape.get());
  if (e.rigid) {
    static_cast<ReusableRigidBody*>(e.rigid)->Reset(info);
  } else {
    auto rigid = std::make_unique<ReusableRigidBody>(info);
    e.rigid = rigid.get();
    e.object = std::move(rigid);
  }
  e.object->setUserPointer(&e);
  e.rigid->setFlags(e.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  w.ApplyBodySettings(e, true);
  rb.entry_ = &e;

  if (shapeFrom) w.DeleteEntry(*shapeFrom->entry_);
  w.SetBodyShape(e, shapeFrom);
  if (e.kinematic) {
    rb.kinematicVelocity_ = rb.velocity_;
  } else {
    e.rigid->setLinearVelocity(ToBt(rb.velocity_));
    e.rigid->setAngularVelocity(ToBt(rb.angularVelocity_));
  }
  w.Insert(e);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
  PhysicsEntry* e = rb.entry_;
  if (!e) return;
  rb.velocity_ = rb.velocity();
  rb.angularVelocity_ = rb.angularVelocity();
  rb.pendingDeltaV_ = rb.pendingAcceleration_ = Vec3(0);
  rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
  rb.entry_ = nullptr;
  Collider* collider = e->collider;
  if (collider) impl_->WakePartners(*collider);
  impl_->DeleteEntry(*e);
  // Its collider stays, as a static one.
  if (collider) impl_->MakeStatic(*collider);
}

}  // namespace platform
