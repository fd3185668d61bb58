// PhysicsWorld: the Bullet world, registration of colliders and bodies, and the fixed step with its contact
// diff.
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/bullet_heap.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {
namespace {

using detail::EntryOf;
using detail::FromBt;
using detail::PhysicsEntry;
using detail::ToBt;

constexpr float kMinMass = 1e-4f;
// A kinematic body that moves further than this in one step jumped there: it gets no velocity from the move.
constexpr float kTeleportDistance = 1.0f;
// A body without colliders still needs some inertia.
constexpr float kPlaceholderRadius = 0.5f;
// Solver passes per step: stacks still stand with six, at well under the cost of Bullet's default ten.
constexpr int kSolverIterations = 6;
// Parked Bullet objects kept for reuse (a lane game parks a whole row of colliders at once, and takes them
// back a row later); beyond these, deleted entries leave the world.
constexpr std::size_t kMaxSpares = 256;

const PhysicMaterial& MaterialOf(const btCollisionObject* object) {
  static const PhysicMaterial kDefault;
  const PhysicsEntry* e = EntryOf(object);
  return e && e->collider ? e->collider->material : kDefault;
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
  const PhysicMaterial& x = MaterialOf(a);
  const PhysicMaterial& y = MaterialOf(b);
  return std::clamp(CombineMaterialValues(x.friction, x.frictionCombine, y.friction, y.frictionCombine), 0.0f,
                    10.0f);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  const PhysicMaterial& x = MaterialOf(a);
  const PhysicMaterial& y = MaterialOf(b);
  return std::clamp(CombineMaterialValues(x.bounciness, x.bounceCombine, y.bounciness, y.bounceCombine), 0.0f,
                    1.0f);
}

int LayerIndex(int layer) {
  return layer >= 0 && layer < Layers::kCount ? layer : 0;
}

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

// Grows the solver's scratch arrays by doublings ahead of the step, so that a pile whose contact count creeps
// up does not reallocate them at every new peak.
class GrowingSolver final : public btSequentialImpulseConstraintSolver {
 public:
  btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                      int numManifolds, btTypedConstraint** constraints, int numConstraints,
                      const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                      btDispatcher* dispatcher) override {
    const int contacts = numManifolds * 4;
    Grow(m_tmpSolverBodyPool, numBodies + 1);
    Grow(m_tmpSolverContactConstraintPool, contacts);
    Grow(m_tmpSolverContactFrictionConstraintPool, contacts * 2);
    Grow(m_orderTmpConstraintPool, contacts);
    Grow(m_orderFrictionConstraintPool, contacts * 2);
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                           constraints, numConstraints, info, debugDrawer,
                                                           dispatcher);
  }

 private:
  template <class Array>
  static void Grow(Array& array, int needed) {
    int capacity = array.capacity();
    if (capacity >= needed) return;
    while (capacity < needed) capacity = capacity > 0 ? capacity * 2 : 64;
    array.reserve(capacity);
  }
};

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

bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask)) return false;
  if (!(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) return false;
  const PhysicsEntry* a = EntryOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const PhysicsEntry* b = EntryOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  return a && b && a->owner != b->owner;
}

PhysicsWorld::Impl::Impl(Engine& e) : engine(e) {
  // Before the first Bullet object: every block Bullet frees must come from the heap it is given back to.
  UseBulletHeap();
  btDefaultCollisionConstructionInfo info;
  // Pairs beyond the pools cost a heap allocation each; these hold a few hundred bodies in contact.
  info.m_defaultMaxPersistentManifoldPoolSize = 2048;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 2048;
  configuration = std::make_unique<btDefaultCollisionConfiguration>(info);
  dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
  // Spheres meet boxes often (balls and blocks): a direct test instead of the general convex one.
  dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
  boxSphere.m_swapped = true;
  dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<GrowingSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                    configuration.get());
  world->setGravity(btVector3(0, -9.81f, 0));
  btContactSolverInfo& solverInfo = world->getSolverInfo();
  solverInfo.m_numIterations = kSolverIterations;
  // Overlaps deeper than 1 cm are pushed apart without adding velocity, so full bounces keep their speed;
  // shallower ones (bodies at rest) are eased apart, which keeps piles calm.
  solverInfo.m_splitImpulsePenetrationThreshold = -0.01f;
  // Static objects' bounds are updated when they move, not every step.
  world->setForceUpdateAllAabbs(false);
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  layerMasks.fill(~0);
  gCalculateCombinedFrictionCallback = &CombinedFriction;
  gCalculateCombinedRestitutionCallback = &CombinedRestitution;
  entries.reserve(256);
  spares.reserve(kMaxSpares);
  events.reserve(64);
}

PhysicsWorld::Impl::~Impl() {
  for (auto& e : spares) Discard(*e);
  for (auto& e : entries) {
    Discard(*e);
    if (e->collider) {
      e->collider->entry_ = nullptr;
      e->collider->serial_ = 0;
    }
    if (e->body) e->body->entry_ = nullptr;
  }
  entries.clear();
}

PhysicsWorld::Impl::Stamp PhysicsWorld::Impl::Now() const {
  return Stamp{engine.time.frameCount, engine.time.fixedTime, engine.time.inFixedTimeStep};
}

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

// ---- Steps ----

void PhysicsWorld::Impl::Sync(PhysicsEntry& e, bool stepping) {
  Transform& t = e.owner->transform();
  bool reinsert = e.owner->layer != e.layer;
  bool place = false;
  if (e.collider) {
    const ColliderShape desc = e.collider->Shape(t.lossyScale());
    if (!(desc == e.shapeDesc)) {
      ReplaceShape(e, desc);
      place = true;
    }
    if (e.collider->isTrigger != e.trigger) SetTrigger(e, e.collider->isTrigger);
  }
  if (e.body) reinsert = ApplyBodySettings(e, false) || reinsert;
  if (reinsert) {
    Remove(e);
    Insert(e);
  }
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  if (place || p != e.position || q != e.rotation) {
    e.position = p;
    e.rotation = q;
    Place(e);
  } else if (stepping && e.staticAwake && e.movedForStep < stepIndex) {
    e.object->setActivationState(ISLAND_SLEEPING);
    e.staticAwake = false;
    // The broadphase moves a proxy that sat still for one step into its tree of fixed ones, and back on its
    // next move: a tree removal and insertion (with their node allocations) for every object that moves
    // once a frame while frames hold two steps. Touching it keeps it with the moving ones for one step more.
    if (e.inWorld && e.movedForStep + 1 == stepIndex) {
      btBroadphaseProxy* proxy = e.object->getBroadphaseHandle();
      broadphase->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, dispatcher.get());
    }
  }
}

void PhysicsWorld::Impl::SyncAll(bool stepping) {
  for (std::size_t i = 0; i < entries.size(); ++i) Sync(*entries[i], stepping);
  syncedAt = Now();
}

void PhysicsWorld::Impl::ApplyCommands(PhysicsEntry& e, float step) {
  Rigidbody& rb = *e.body;
  if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
    Transform& t = e.owner->transform();
    if (rb.hasMovePosition_) t.SetPosition(rb.movePosition_);
    if (rb.hasMoveRotation_) t.SetRotation(rb.moveRotation_);
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    e.position = t.position();
    e.rotation = t.rotation();
    Place(e);
  }
  if (!e.kinematic) {
    const Vec3 change = rb.pendingDeltaV_ + rb.pendingAcceleration_ * step;
    if (change != Vec3(0)) {
      e.rigid->setLinearVelocity((e.rigid->getLinearVelocity() + ToBt(change)) * e.rigid->getLinearFactor());
      e.rigid->activate(true);
    }
    e.preStepVelocity = FromBt(e.rigid->getLinearVelocity());
  }
  rb.pendingDeltaV_ = rb.pendingAcceleration_ = Vec3(0);
}

void PhysicsWorld::Impl::PullDynamicPoses() {
  for (const auto& entry : entries) {
    PhysicsEntry& e = *entry;
    if (!e.dynamic() || !e.rigid->isActive()) continue;
    const btTransform& w = e.rigid->getWorldTransform();
    const Quat q = FromBt(w.getRotation());
    Transform& t = e.owner->transform();
    t.SetPosition(FromBt(w.getOrigin()) - q * e.shapeDesc.offset);
    t.SetRotation(q);
    // Read back what the Transform holds, so that only later changes count as moves.
    e.position = t.position();
    e.rotation = t.rotation();
  }
}

void PhysicsWorld::Impl::CollectContacts() {
  contacts.Begin();
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    const PhysicsEntry* ea = EntryOf(m->getBody0());
    const PhysicsEntry* eb = EntryOf(m->getBody1());
    if (!ea || !eb || !ea->collider || !eb->collider) continue;
    int deepest = 0;
    for (int k = 1; k < count; ++k) {
      if (m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = k;
    }
    const btManifoldPoint& pt = m->getContactPoint(deepest);
    ContactPair pair;
    const bool aFirst = ea->collider->serial_ < eb->collider->serial_;
    pair.a = aFirst ? ea->collider : eb->collider;
    pair.b = aFirst ? eb->collider : ea->collider;
    pair.key = ContactKey(ea->collider->serial_, eb->collider->serial_);
    pair.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points from body 1 towards body 0.
    pair.normal = aFirst ? FromBt(pt.m_normalWorldOnB) : -FromBt(pt.m_normalWorldOnB);
    pair.separation = pt.getDistance();
    pair.trigger = ea->trigger || eb->trigger;
    contacts.Add(pair);
  }
  entered.clear();
  exited.clear();
  contacts.End(entered, exited);

  events.clear();
  auto add = [this](const ContactPair& p, ContactEvent::Kind kind) {
    ContactEvent ev;
    ev.kind = kind;
    ev.a = Ref<Collider>(p.a);
    ev.b = Ref<Collider>(p.b);
    ev.serialA = p.a->serial_;
    ev.serialB = p.b->serial_;
    ev.point = p.point;
    ev.normal = p.normal;
    ev.separation = p.separation;
    const PhysicsEntry* ea = p.a->entry_;
    const PhysicsEntry* eb = p.b->entry_;
    if (kind == ContactEvent::Kind::CollisionExit) {
      ev.relativeVelocity = (eb ? eb->velocity() : Vec3(0)) - (ea ? ea->velocity() : Vec3(0));
    } else {
      ev.relativeVelocity = (eb ? eb->impactVelocity() : Vec3(0)) - (ea ? ea->impactVelocity() : Vec3(0));
    }
    events.push_back(std::move(ev));
  };
  for (const ContactPair& p : entered) {
    if (p.trigger) add(p, ContactEvent::Kind::TriggerEnter);
  }
  for (const ContactPair& p : entered) {
    if (!p.trigger) add(p, ContactEvent::Kind::CollisionEnter);
  }
  for (const ContactPair& p : exited) {
    if (!p.trigger) add(p, ContactEvent::Kind::CollisionExit);
  }
}

void PhysicsWorld::Impl::Deliver() {
  auto live = [](const Ref<Collider>& ref, std::uint32_t serial) {
    Collider* c = ref.get();
    return c && c->serial_ == serial && !c->IsDestroyRequested() && !c->gameObject().IsDestroyRequested();
  };
  auto send = [](const ContactEvent& ev, Collider& receiver, Collider& other, bool flip) {
    const Collision collision{&other, ContactPoint{ev.point, flip ? -ev.normal : ev.normal, ev.separation},
                              flip ? -ev.relativeVelocity : ev.relativeVelocity};
    const auto& components = receiver.gameObject().components();
    // Behaviours added by a callback wait for the next contact.
    const std::size_t count = components.size();
    for (std::size_t k = 0; k < count && k < components.size(); ++k) {
      auto* b = dynamic_cast<Behaviour*>(components[k].get());
      if (!b || b->IsDestroyRequested()) continue;
      switch (ev.kind) {
        case ContactEvent::Kind::TriggerEnter:
          b->OnTriggerEnter(other);
          break;
        case ContactEvent::Kind::CollisionEnter:
          b->OnCollisionEnter(collision);
          break;
        case ContactEvent::Kind::CollisionExit:
          b->OnCollisionExit(collision);
          break;
      }
    }
  };
  for (std::size_t i = 0; i < events.size(); ++i) {
    const ContactEvent& ev = events[i];
    if (!live(ev.a, ev.serialA) || !live(ev.b, ev.serialB)) continue;
    send(ev, *ev.a, *ev.b, false);
    if (!live(ev.a, ev.serialA) || !live(ev.b, ev.serialB)) continue;
    send(ev, *ev.b, *ev.a, true);
  }
  events.clear();
}

void PhysicsWorld::Impl::PrepareQuery() {
  if (!(syncedAt == Now())) SyncAll(false);
  // Bullet leaves moving bodies' bounds where they were before the step's integration.
  if (aabbsStale) {
    world->updateAabbs();
    aabbsStale = false;
  }
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
  return FromBt(impl_->world->getGravity());
}

void PhysicsWorld::SetGravity(Vec3 g) {
  impl_->world->setGravity(ToBt(g));
  for (const auto& e : impl_->entries) {
    if (e->rigid && e->gravity) {
      e->rigid->setGravity(ToBt(g));
      e->rigid->activate(true);
    }
  }
}

int PhysicsWorld::solverIterations() const {
  return impl_->world->getSolverInfo().m_numIterations;
}

void PhysicsWorld::SetSolverIterations(int iterations) {
  impl_->world->getSolverInfo().m_numIterations = std::clamp(iterations, 1, 100);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) {
    Log::Error("IgnoreLayerCollision: layers must be in 0-31");
    return;
  }
  auto set = [&](int layer, int other) {
    int& mask = impl_->layerMasks[static_cast<std::size_t>(layer)];
    const int bit = static_cast<int>(1u << other);
    mask = ignore ? mask & ~bit : mask | bit;
  };
  set(a, b);
  set(b, a);
  // Objects on those layers re-enter the world with their new masks.
  for (const auto& e : impl_->entries) {
    const int layer = LayerIndex(e->layer);
    if (e->inWorld && (layer == a || layer == b)) {
      impl_->Remove(*e);
      impl_->Insert(*e);
    }
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return false;
  return (impl_->layerMasks[static_cast<std::size_t>(a)] & static_cast<int>(1u << b)) == 0;
}

void PhysicsWorld::SyncTransforms() {
  impl_->SyncAll(false);
}

void PhysicsWorld::OnFixedStep(float step) {
  Impl& w = *impl_;
  if (step <= 0) return;
  w.SyncAll(true);
  for (const auto& e : w.entries) {
    if (e->body) w.ApplyCommands(*e, step);
  }
  w.world->stepSimulation(step, 0, step);
  ++w.stepIndex;
  w.aabbsStale = true;
  w.PullDynamicPoses();
  w.syncedAt = w.Now();
  w.CollectContacts();
  w.Deliver();
}

std::size_t PhysicsWorld::contactPairCount() const {
  return impl_->contacts.pairs().size();
}

}  // namespace platform
