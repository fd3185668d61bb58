// PhysicsWorld: the engine's 3D physics (one per engine, engine.System<PhysicsWorld>()). Each fixed step it
// pushes moved Transforms into the simulation, steps it once, moves dynamic bodies' Transforms, and tells
// behaviours about contacts that began (trigger enters first, then collision enters) and ended (collision
// exits).
//
// Every Behaviour of both objects gets the callbacks, enabled or not. A collider that is disabled or
// destroyed gets no further callbacks, not even an exit. Ray tests see Transforms as they were at the first
// query of the current frame phase (or after SyncTransforms).
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/math/ray.h"
#include "platform/math/types.h"
#include "platform/physics/raycast_hit.h"

namespace platform {

class Engine;
class Collider;
class Rigidbody;

class PhysicsWorld final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Physics;
  // Longer rays (and infinite ones) are cut to this length.
  static constexpr float kMaxRayDistance = 100000.0f;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 gravity() const;
  void SetGravity(Vec3 gravity);

  // Solver passes per step (6 by default); more make tall stacks stiffer at a higher cost.
  int solverIterations() const;
  void SetSolverIterations(int iterations);

  // Whether colliders on layers a and b touch each other (all pairs do by default).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // The closest collider on `layerMask` (bits 1 << layer) within `maxDistance` along the ray. A collider the
  // ray starts inside is not reported.
  bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
               int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
    return Raycast(ray, maxDistance, layerMask, hit, triggers);
  }
  // Every collider along the ray, nearest first, into `hits` (cleared first); returns how many.
  int RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

  // Pushes every moved Transform into the simulation now.
  void SyncTransforms();

  void OnFixedStep(float step) override;

  // For tests and benchmarks.
  std::size_t contactPairCount() const;

  struct Impl;

 private:
  friend class Collider;
  friend class Rigidbody;
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddRigidbody(Rigidbody& body);
  void RemoveRigidbody(Rigidbody& body);

  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
