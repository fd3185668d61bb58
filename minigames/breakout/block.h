// Block: a brick of the wall. When a ball bounces off it scores with the chain bonus, woggles, and then
// either vanishes or flies off the board (FallDown); it counts as destroyed once no camera sees it.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/math/types.h"

class Block : public platform::Behaviour {
 public:
  // The block flies away instead of vanishing.
  bool FallDown = false;
  bool BlockIsDestroyed = false;

  void Update() override;
  void OnCollisionExit(const platform::Collision& collision) override;
  void OnBecameInvisible() override;

 private:
  platform::Coroutine Hit(platform::Vec3 relativeVelocity);

  platform::Vec3 velocity{0, 0, 0};
  bool hit_ = false;
  bool flying_ = false;
};
