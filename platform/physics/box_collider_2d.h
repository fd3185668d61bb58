// BoxCollider2D: a rectangle in the XY plane at its object's world position, for the 2D point and ray tests.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/math/types.h"

namespace platform {

class BoxCollider2D final : public Behaviour {
 public:
  // World units before the object's world scale; `offset` moves the box from the object's position.
  Vec2 size{1, 1};
  Vec2 offset{0, 0};

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  int slot_ = -1;
};

}  // namespace platform
