// PhysicsWorld: the Bullet world and its settings, and the fixed step that syncs the objects in, steps, and
// reads the moving bodies back.
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/bullet_heap.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {
namespace {

using detail::EntryOf;
using detail::FromBt;
using detail::LayerIndex;
using detail::PhysicsEntry;
using detail::ToBt;

// Solver passes per step: stacks still stand with six, at well under the cost of Bullet's default ten.
constexpr int kSolverIterations = 6;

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

}  // namespace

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
  entered.reserve(256);
  exited.reserve(256);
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

}  // namespace platform
