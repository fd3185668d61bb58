// Ball: the brick breaker's ball on the physics board. Launched towards the tapped point, it keeps a speed in
// [MinimumSpeed, MaximumSpeed], never runs almost sideways, and is gone when it reaches "Bottom" or has
// slipped out through a wall.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class Rigidbody;
}

class Ball : public platform::Behaviour {
 public:
  float MinimumSpeed = 25;
  float MaximumSpeed = 30;
  float MinimumVerticalMovement = 0.1f;
  // A ball farther than this from the board's centre (x or z) has tunnelled through a wall on a long frame;
  // it counts as lost instead of flying on for ever.
  float EscapeDistance = 40;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;

  // Sends the ball towards the point under the pointer on the ball's plane (a random upward direction when
  // the pointer's ray misses it).
  void Launch();
  bool hasBeenLaunched() const { return hasBeenLaunched_; }

 private:
  platform::Ref<platform::Rigidbody> body_;
  bool hasBeenLaunched_ = false;
};
