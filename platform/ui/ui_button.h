// UIButton: the toolkit's button. It sits on an object with a widget (its hit box), tints a widget by state,
// and on a click calls its listeners and its binding.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_binding.h"
#include "platform/ui/ui_widget.h"

namespace platform {

class UIButton final : public Behaviour, public UiPointerHandler {
 public:
  // Called in order on each click, before the binding.
  std::vector<std::function<void()>> onClick;
  UiBinding binding;

  // The widget tinted by state; when empty at wake-up, the widget on this object. Its colour at wake-up is
  // the normal colour.
  Ref<UIWidget> tweenTarget;
  Color hover{225.0f / 255, 200.0f / 255, 150.0f / 255, 1};
  Color pressed{183.0f / 255, 163.0f / 255, 123.0f / 255, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  Color defaultColor() const { return defaultColor_; }

  // A button that is not enabled takes no pointer at all: its hit box is off and it shows the disabled
  // colour.
  bool isEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool value);

  // Runs the click (listeners, then binding) as the pointer would.
  void Click();

  void Awake() override;
  void OnDisable() override;

  UiFamily pointerFamily() const override { return UiFamily::Toolkit; }
  bool WantsHitBox() const override { return isEnabled_; }
  void OnUiPress(bool isPressed, Vec2 screenPos) override;
  void OnUiClick() override { Click(); }
  void OnUiHover(bool hovered) override;

 private:
  enum class State { Normal, Hover, Pressed, Disabled };
  void SetState(State state);

  Color defaultColor_ = Color::White();
  State state_ = State::Normal;
  bool isEnabled_ = true;
  bool hovered_ = false;
};

}  // namespace platform
