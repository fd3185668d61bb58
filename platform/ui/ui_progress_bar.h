// UIProgressBar shows a value 0..1 as the fill of a foreground sprite; UISlider lets the pointer set it.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_widget.h"

namespace platform {

class UIProgressBar : public Behaviour {
 public:
  // The sprite whose fill amount shows the value; may be empty.
  Ref<UISprite> foreground;
  // Called with the new value whenever it changes.
  std::vector<std::function<void(float)>> onChange;

  float value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float value);

  void Awake() override;

 private:
  void Show();
  float value_ = 1;
};

class UISlider final : public UIProgressBar, public UiPointerHandler {
 public:
  // Bottom to top instead of left to right.
  bool vertical = false;

  void Awake() override;
  // The value at a screen point: its place along the hit box of this object (the foreground's rectangle when
  // the object has no widget).
  void SetFromScreen(Vec2 screenPos);

  UiFamily pointerFamily() const override { return UiFamily::Toolkit; }
  void OnUiPress(bool pressed, Vec2 screenPos) override;
  void OnUiDrag(Vec2 screenDelta, Vec2 screenPos) override;
};

// The fraction of `rect` along x (or y when `vertical`) at `p`, clamped to 0..1; 0 for an empty rect.
float FractionAlong(const UiRect& rect, Vec2 p, bool vertical);

}  // namespace platform
