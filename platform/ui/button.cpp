// Engine UI button clicks.
#include "platform/ui/button.h"

#include "platform/core/callback_call.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace platform {

// Lets a click through only while the button is interactable, then calls the listeners and after
// them the binding, with the object's name.
bool Button::IsInteractable() const {
  return isActiveAndEnabled() && interactable && GroupsAllowInteraction(gameObject());
}

void Button::Click() {
  if (!IsInteractable()) return;
  CallEachFromCopy(onClick);
  binding.Invoke(gameObject().name);
}

}  // namespace platform
