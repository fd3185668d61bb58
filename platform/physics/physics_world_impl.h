// The inside of PhysicsWorld (private to the physics module): the Bullet world, the records of its objects,
// and the contact pairs and events of the current step.
#pragma once

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/layers.h"
#include "platform/core/object.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_entry.h"
#include "platform/physics/physics_world.h"

namespace platform {

namespace detail {

// Layer numbers out of range count as layer 0.
inline int LayerIndex(int layer) {
  return layer >= 0 && layer < Layers::kCount ? layer : 0;
}

}  // namespace detail

// Layer groups and masks decide which pairs form; colliders of one object never touch each other.
struct LayerPairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

struct ContactEvent {
  enum class Kind { TriggerEnter, CollisionEnter, CollisionExit };
  Kind kind = Kind::CollisionEnter;
  Ref<Collider> a, b;
  std::uint32_t serialA = 0, serialB = 0;
  Vec3 point{0, 0, 0};
  // From b towards a.
  Vec3 normal{0, 0, 0};
  float separation = 0;
  // b's velocity minus a's.
  Vec3 relativeVelocity{0, 0, 0};
};

struct PhysicsWorld::Impl {
  explicit Impl(Engine& engine);
  ~Impl();

  // Entries.
  // A new entry, on a parked Bullet object of the kind asked for when one is spare.
  detail::PhysicsEntry& NewEntry(GameObject& owner, bool rigid, const ColliderShape& shape);
  void DeleteEntry(detail::PhysicsEntry& entry);
  // Takes the Bullet object out of the world for good.
  void Discard(detail::PhysicsEntry& entry);
  detail::PhysicsEntry& MakeStatic(Collider& collider);
  void Insert(detail::PhysicsEntry& entry);
  void Remove(detail::PhysicsEntry& entry);
  // Gives a body entry its shape from `collider` (nullptr: the shapeless placeholder).
  void SetBodyShape(detail::PhysicsEntry& entry, Collider* collider);
  // Gives the entry the shape `desc` describes, reusing its current or spare shape when one fits.
  void AssignShape(detail::PhysicsEntry& entry, const ColliderShape& desc);
  void ReplaceShape(detail::PhysicsEntry& entry, const ColliderShape& desc);
  void SetTrigger(detail::PhysicsEntry& entry, bool trigger);
  // Applies changed Rigidbody settings; true when the object must re-enter the world.
  bool ApplyBodySettings(detail::PhysicsEntry& entry, bool force);
  void ApplyCcd(detail::PhysicsEntry& entry);
  // Puts the Bullet object where entry.position / entry.rotation say.
  void Place(detail::PhysicsEntry& entry);
  void WakePartners(const Collider& collider);

  // Steps.
  void Sync(detail::PhysicsEntry& entry, bool stepping);
  void SyncAll(bool stepping);
  void ApplyCommands(detail::PhysicsEntry& entry, float step);
  void PullDynamicPoses();
  void CollectContacts();
  void Deliver();
  // Makes the simulation current for a query.
  void PrepareQuery();

  struct Stamp {
    std::int64_t frame = -1;
    float fixedTime = -1;
    bool inFixedStep = false;
    bool operator==(const Stamp&) const = default;
  };
  Stamp Now() const;

  Engine& engine;
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  LayerPairFilter filter;
  std::array<int, Layers::kCount> layerMasks;
  std::vector<std::unique_ptr<detail::PhysicsEntry>> entries;
  // Parked Bullet objects kept for reuse (a lane game parks a whole row of colliders at once, and takes them
  // back a row later, and parks its spare copies' colliders when it starts); beyond these, deleted entries
  // leave the world.
  static constexpr std::size_t kMaxSpares = 2048;
  // Entries of deleted colliders and bodies whose Bullet objects stay parked in the world for reuse.
  std::vector<std::unique_ptr<detail::PhysicsEntry>> spares;
  ContactTracker contacts;
  std::vector<ContactPair> entered, exited;
  std::vector<ContactEvent> events;
  std::uint32_t nextSerial = 1;
  std::int64_t stepIndex = 0;
  Stamp syncedAt;
  bool aabbsStale = false;
};

}  // namespace platform
