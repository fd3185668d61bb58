// StrengthMeter: keeps the "StrengthBar" showing the pet's strength, its fill and its number, coloured by how
// tired the pet is. It settles the strength clock when its scene starts and every minute while it is open.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"

namespace platform {
class UILabel;
class UIProgressBar;
}  // namespace platform

class StrengthMeter : public platform::Behaviour {
 public:
  // Unscaled seconds between two looks at the clock.
  static constexpr float kSettleEvery = 60;

  platform::Ref<platform::UILabel> label;
  platform::Ref<platform::UIProgressBar> bar;

  void Start() override;
  void Update() override;

  // The bar's colour at `strength`: green, amber when tired, red when hungry.
  static platform::Color ColorAt(int strength);

 private:
  void Show(int strength);

  int shown_ = -1;
  float sinceSettle_ = 0;
};
