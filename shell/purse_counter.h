// PurseCounter: keeps the "Purse" label showing the coins in the purse. A fall shows at once; a rise counts
// up over a moment, so the player sees what a game or a refund paid in.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class UILabel;
}

class PurseCounter : public platform::Behaviour {
 public:
  // Unscaled seconds of a count-up, so it runs under a paused game too.
  static constexpr float kCountUpSeconds = 0.6f;

  platform::Ref<platform::UILabel> label;

  void Start() override;
  void Update() override;

  // The number shown `t` (0 .. 1) through a count-up from `from` to `to`.
  static int CountUp(int from, int to, float t);

 private:
  void Show(int coins);

  int shown_ = 0;
  int from_ = 0;
  int target_ = 0;
  float elapsed_ = 0;
};
