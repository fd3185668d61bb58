// Paddle: follows the pointer along x while it is held (the launching tap aside), or the arrow keys, and
// never leaves [−freedom, freedom].
#pragma once

#include "platform/core/behaviour.h"

class Paddle : public platform::Behaviour {
 public:
  // The largest |x| of the paddle.
  float freedom = 19.25f;
  // Units per second the arrow keys move it.
  float KeySpeed = 36;

  void Update() override;

 private:
  bool isFirstTap = true;
};
