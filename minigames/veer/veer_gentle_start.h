// VeerGentleStart: the runner's first corners come gently. The path laid before the first drive has straights
// of `gentleRange` pieces; once the car drives, the path ahead is laid with the full range, where two
// corners may follow each other.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

class VeerGameController;

namespace scenes {

class VeerGentleStart final : public platform::Behaviour {
 public:
  platform::Ref<VeerGameController> game;
  platform::Vec2 gentleRange{2, 5};

  void Awake() override;
  void Update() override;

 private:
  platform::Vec2 fullRange_{0, 0};
};

}  // namespace scenes
