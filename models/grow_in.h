// GrowIn: each time its object is shown it grows from nothing to its own size with a small overshoot,
// so things that appear during a scene (the room's props after the entrance) arrive instead of popping.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/math/types.h"

namespace models {

class GrowIn : public platform::Behaviour {
 public:
  float seconds = 0.5f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // The share of the full size at `t` (0 .. 1 of the growth): 0 at the start, a little over 1 on the way,
  // exactly 1 at the end.
  static float Grow(float t);

 private:
  platform::Vec3 size_{1, 1, 1};
  float elapsed_ = 0;
  bool growing_ = false;
};

}  // namespace models
