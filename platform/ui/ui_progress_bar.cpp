// Progress bar values and slider dragging.
#include "platform/ui/ui_progress_bar.h"

#include "platform/core/callback_call.h"
#include "platform/core/engine.h"
#include "platform/math/scalar.h"
#include "platform/ui/ui_system.h"

namespace platform {

// Keeps a bar's value, fill sprite and listeners in step, and lets a slider set that value from
// the pointer. Press and drag both go through SetFromScreen, which asks UiSystem for the hit area,
// turns the point into a fraction and hands it to SetValue.
float FractionAlong(const UiRect& rect, Vec2 p, bool vertical) {
  const float length = vertical ? rect.size().y : rect.size().x;
  if (length <= 0) return 0;
  // For a rect from x = 100 to 300, a point at 150 gives 0.25, and one at 350 gives 1.25, clamped
  // to 1.
  return Clamp01(vertical ? (p.y - rect.min.y) / length : (p.x - rect.min.x) / length);
}

void UIProgressBar::SetValue(float value) {
  const float clamped = Clamp01(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  Show();
  // The sprite is refreshed even for an equal value, but listeners are not called; value_ starts
  // at 1, so a first SetValue(1) is silent.
  if (!changed) return;
  CallEachFromCopy(onChange, value_);
}

void UIProgressBar::Awake() {
  Show();
}

void UIProgressBar::Show() {
  if (UISprite* sprite = foreground.get()) sprite->SetFillAmount(value_);
}

void UISlider::Awake() {
  UIProgressBar::Awake();
  if (auto* w = GetComponent<UIWidget>()) w->raycastTarget = true;
}

void UISlider::SetFromScreen(Vec2 screenPos) {
  const RectWidget* area = GetComponent<UIWidget>();
  if (!area) area = foreground.get();
  if (!area) return;
  std::optional<UiRect> rect = engine().System<UiSystem>().ScreenRectOf(*area);
  if (rect) SetValue(FractionAlong(*rect, screenPos, vertical));
}

void UISlider::OnUiPress(bool pressed, Vec2 screenPos) {
  if (pressed && enabled()) SetFromScreen(screenPos);
}

void UISlider::OnUiDrag(Vec2 screenDelta, Vec2 screenPos) {
  (void)screenDelta;
  if (enabled()) SetFromScreen(screenPos);
}

}  // namespace platform
