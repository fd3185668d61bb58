// Forwards pointer events to the listener's callbacks.
#include "platform/ui/ui_event_listener.h"

#include "platform/core/callback_call.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_widget.h"

namespace platform {

// Repeated calls return the same listener, so assigning a callback through it replaces the one set
// before.
UIEventListener& UIEventListener::Get(GameObject& go) {
  if (auto* listener = go.GetComponent<UIEventListener>()) return *listener;
  return *go.AddComponent<UIEventListener>();
}

void UIEventListener::Awake() {
  // The hit box is the object's UIWidget; without one there is nothing to turn on.
  if (auto* w = GetComponent<UIWidget>()) w->raycastTarget = true;
}

void UIEventListener::OnUiPress(bool pressed, Vec2 screenPos) {
  (void)screenPos;
  // The enabled flag is tested for each event, so a listener disabled during a press does not
  // report its release.
  if (enabled()) CallFromCopy(onPress, gameObject(), pressed);
}

void UIEventListener::OnUiClick() {
  if (enabled()) CallFromCopy(onClick, gameObject());
}

void UIEventListener::OnUiDrag(Vec2 screenDelta, Vec2 screenPos) {
  (void)screenPos;
  if (enabled()) CallFromCopy(onDrag, gameObject(), screenDelta);
}

void UIEventListener::OnUiHover(bool hovered) {
  if (enabled()) CallFromCopy(onHover, gameObject(), hovered);
}

}  // namespace platform
