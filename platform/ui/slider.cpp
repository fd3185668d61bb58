// Engine UI slider values and dragging.
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/core/callback_call.h"
#include "platform/core/engine.h"
#include "platform/math/scalar.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_system.h"

namespace platform {

void Slider::SetValue(float value) {
  Apply(value, true);
}

void Slider::Apply(float value, bool notify) {
  // Ordering the bounds first lets a slider whose minValue lies above its maxValue still clamp to
  // a proper range.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  float v = Clamp(value, lo, hi);
  if (wholeNumbers) v = Round(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged, so Awake can show the starting value without notifying.
  // It must follow the store to value_, which normalizedValue reads.
  if (UiImage* fill = fillImage.get()) fill->SetFillAmount(normalizedValue());
  if (!changed || !notify) return;
  CallEachFromCopy(onValueChanged, value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Reversed bounds work too: minValue 10, maxValue 0 and value 4 give -6 / -10 = 0.6.
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
  SetValue(minValue + (maxValue - minValue) * Clamp01(t));
}

void Slider::Awake() {
  Apply(value_, false);
}

void Slider::SetFromScreen(Vec2 screenPos) {
  // Tested on each press and drag, so a slider made non-interactable in the middle of a drag stops
  // following the pointer.
  if (!isActiveAndEnabled() || !interactable || !GroupsAllowInteraction(gameObject())) return;
  const RectWidget* area = GetComponent<UiElement>();
  if (!area) return;
  std::optional<UiRect> rect = engine().System<UiSystem>().ScreenRectOf(*area);
  if (rect) SetNormalizedValue(FractionAlong(*rect, screenPos, vertical));
}

void Slider::OnUiPress(bool pressed, Vec2 screenPos) {
  if (pressed) SetFromScreen(screenPos);
}

void Slider::OnUiDrag(Vec2 screenDelta, Vec2 screenPos) {
  (void)screenDelta;
  SetFromScreen(screenPos);
}

}  // namespace platform
