// The strength bar on screen.
#include "shell/strength_meter.h"

#include <charconv>

#include "pet/pet_strength.h"
#include "pet/strength_clock.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"

// The two limits differ in kind: kHungry itself is still red, whereas kTired itself is already
// green and only values below it are amber.
platform::Color StrengthMeter::ColorAt(int strength) {
  if (strength <= pet_strength::kHungry) return platform::Color(0.9f, 0.3f, 0.25f, 1);
  if (strength < pet_strength::kTired) return platform::Color(0.98f, 0.7f, 0.2f, 1);
  return platform::Color(0.4f, 0.8f, 0.35f, 1);
}

void StrengthMeter::Start() {
  Show(pet_strength::SettleNow());
}

void StrengthMeter::Update() {
  // Unscaled time keeps this running while the settings panel holds the time scale at 0.
  sinceSettle_ += engine().time.unscaledDeltaTime;
  if (sinceSettle_ >= kSettleEvery) {
    sinceSettle_ = 0;
    pet_strength::SettleNow();
  }
  // The stored value is read on each update, so a change made elsewhere shows without waiting for
  // the next settling.
  const int strength = pet_strength::Stored();
  if (strength != shown_) Show(strength);
}

void StrengthMeter::Show(int strength) {
  shown_ = strength;
  if (platform::UIProgressBar* shown = bar.get()) {
    // The cast keeps the fraction, which the bar takes as 0 to 1.
    shown->SetValue(static_cast<float>(strength) / pet_strength::kMax);
    if (platform::UISprite* fill = shown->foreground.get()) fill->color = ColorAt(strength);
  }
  if (platform::UILabel* text = label.get()) {
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, strength).ptr;
    text->text.assign(digits, end);
  }
}
