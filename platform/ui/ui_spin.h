// UISpin: turns its object steadily about a local axis (Z by default), in scaled time unless told otherwise.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/math/types.h"

namespace platform {

class UISpin final : public Behaviour {
 public:
  float degreesPerSecond = 90;
  Vec3 axis{0, 0, 1};
  bool ignoreTimeScale = false;

  void Update() override;
};

}  // namespace platform
