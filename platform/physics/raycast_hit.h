// RaycastHit: the result of a 3D ray test, and the options ray tests take.
#pragma once

#include "platform/core/game_object.h"
#include "platform/math/types.h"
#include "platform/physics/collider.h"

namespace platform {

// Every layer but "Ignore Raycast" (2): what ray tests use when no mask is given.
constexpr int kDefaultRaycastLayers = ~(1 << 2);

// Whether ray tests report trigger colliders (they do unless told to ignore them).
enum class QueryTriggerInteraction { Collide, Ignore };

// The pointers are good until the end of the frame; keep a Ref to hold on to them longer.
struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;

  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
  Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

}  // namespace platform
