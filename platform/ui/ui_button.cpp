// Toolkit button states and clicks.
#include "platform/ui/ui_button.h"

#include "platform/core/callback_call.h"
#include "platform/core/game_object.h"

namespace platform {

void UIButton::Awake() {
  if (auto* w = GetComponent<UIWidget>()) w->raycastTarget = isEnabled_;
  if (!tweenTarget) tweenTarget = GetComponent<UIWidget>();
  // Read before any tint is applied; taken after SetState(Disabled), the disabled colour would
  // become the normal one.
  if (UIWidget* target = tweenTarget.get()) defaultColor_ = target->color;
  // A button disabled while its scene was built shows it now that its target is known.
  state_ = State::Normal;
  // SetState ignores a state that is already current, so without the reset to Normal a
  // SetIsEnabled(false) made before waking would leave the target untinted.
  if (!isEnabled_) SetState(State::Disabled);
}

void UIButton::OnDisable() {
  hovered_ = false;
  if (isEnabled_) SetState(State::Normal);
}

void UIButton::SetIsEnabled(bool value) {
  isEnabled_ = value;
  if (auto* w = GetComponent<UIWidget>()) w->raycastTarget = value;
  SetState(value ? (hovered_ ? State::Hover : State::Normal) : State::Disabled);
}

void UIButton::Click() {
  // Both switches must be on: the behaviour's own enabled flag and the button's isEnabled_.
  if (!enabled() || !isEnabled_) return;
  CallEachFromCopy(onClick);
  binding.Invoke(gameObject().name);
}

void UIButton::OnUiPress(bool isPressed, Vec2 screenPos) {
  (void)screenPos;
  if (!enabled() || !isEnabled_) return;
  SetState(isPressed ? State::Pressed : (hovered_ ? State::Hover : State::Normal));
}

void UIButton::OnUiHover(bool hovered) {
  hovered_ = hovered;
  // While pressed, only hovered_ is recorded. The pressed tint stays until the release, when
  // OnUiPress picks hover or normal from that flag.
  if (!enabled() || !isEnabled_ || state_ == State::Pressed) return;
  SetState(hovered ? State::Hover : State::Normal);
}

void UIButton::SetState(State state) {
  // A colour field changed while its state is showing appears only when that state is next
  // entered.
  if (state == state_) return;
  state_ = state;
  UIWidget* target = tweenTarget.get();
  if (!target) return;
  switch (state) {
    case State::Normal:
      target->color = defaultColor_;
      break;
    case State::Hover:
      target->color = hover;
      break;
    case State::Pressed:
      target->color = pressed;
      break;
    case State::Disabled:
      target->color = disabledColor;
      break;
  }
}

}  // namespace platform
