// The physics module in one include, and free functions over an engine's physics worlds, for code that has an
// Engine at hand: Physics::Raycast(engine(), ray, 800, mask, hit), Physics::Raycast2D(engine(), point, {0,
// 0}).
#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/layers.h"               // IWYU pragma: export
#include "platform/physics/box_collider_2d.h"   // IWYU pragma: export
#include "platform/physics/collider.h"          // IWYU pragma: export
#include "platform/physics/collision.h"         // IWYU pragma: export
#include "platform/physics/physic_material.h"   // IWYU pragma: export
#include "platform/physics/physics_world.h"     // IWYU pragma: export
#include "platform/physics/physics_world_2d.h"  // IWYU pragma: export
#include "platform/physics/raycast_hit.h"       // IWYU pragma: export
#include "platform/physics/rigidbody.h"         // IWYU pragma: export
#include "platform/physics/shape_colliders.h"   // IWYU pragma: export

namespace platform::Physics {

inline bool Raycast(Engine& engine, const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
  return engine.System<PhysicsWorld>().Raycast(ray, maxDistance, layerMask, hit, triggers);
}

inline bool Raycast(Engine& engine, const Ray& ray, RaycastHit& hit,
                    float maxDistance = PhysicsWorld::kInfinity, int layerMask = kDefaultRaycastLayers) {
  return engine.System<PhysicsWorld>().Raycast(ray, maxDistance, layerMask, hit);
}

inline int RaycastAll(Engine& engine, const Ray& ray, float maxDistance, int layerMask,
                      std::vector<RaycastHit>& hits,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) {
  return engine.System<PhysicsWorld>().RaycastAll(ray, maxDistance, layerMask, hits, triggers);
}

inline RaycastHit2D Raycast2D(Engine& engine, Vec2 origin, Vec2 direction,
                              float distance = PhysicsWorld2D::kInfinity,
                              int layerMask = kDefaultRaycastLayers) {
  return engine.System<PhysicsWorld2D>().Raycast2D(origin, direction, distance, layerMask);
}

inline BoxCollider2D* OverlapPoint2D(Engine& engine, Vec2 point, int layerMask = kDefaultRaycastLayers) {
  return engine.System<PhysicsWorld2D>().OverlapPoint2D(point, layerMask);
}

}  // namespace platform::Physics
