// HopBounce: lifts a hopper's model along an arc while it hops, so the character visibly jumps from tile to
// tile (the hop itself moves in a straight line on the ground).
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace scenes {

class HopBounce final : public platform::Behaviour {
 public:
  // The model lifted (a child of the hopper).
  platform::Ref<platform::GameObject> model;
  float height = 0.45f;
  void LateUpdate() override;
};

}  // namespace scenes
