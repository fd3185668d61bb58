// PhysicsWorld2D: point and ray tests against the enabled BoxCollider2Ds (engine.System<PhysicsWorld2D>()).
// Boxes lie in the XY plane and turn with their object's rotation about Z. Where several boxes qualify
// equally, the topmost wins: the one with the smallest world z (nearest a camera looking along +Z).
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/math/types.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/raycast_hit.h"

namespace platform {

class Engine;

struct RaycastHit2D {
  BoxCollider2D* collider = nullptr;
  Vec2 point{0, 0};
  // Facing back along the ray; zero for a point query.
  Vec2 normal{0, 0};
  float distance = 0;
  // distance / the ray's length (0 for an unbounded ray).
  float fraction = 0;

  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

class PhysicsWorld2D final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Physics2D;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld2D(Engine&) {}

  // The first box along the ray within `distance`. A box that holds the origin is hit at distance 0. A zero
  // direction is a point query: the topmost box that holds the origin.
  RaycastHit2D Raycast2D(Vec2 origin, Vec2 direction, float distance = kInfinity,
                         int layerMask = kDefaultRaycastLayers) const;
  // The topmost box that holds `point`, or nullptr.
  BoxCollider2D* OverlapPoint2D(Vec2 point, int layerMask = kDefaultRaycastLayers) const;

 private:
  friend class BoxCollider2D;
  void Add(BoxCollider2D& collider);
  void Remove(BoxCollider2D& collider);

  std::vector<BoxCollider2D*> colliders_;
};

}  // namespace platform
