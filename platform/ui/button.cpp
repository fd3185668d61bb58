// Engine UI button clicks.
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace platform {

bool Button::IsInteractable() const {
  return isActiveAndEnabled() && interactable && GroupsAllowInteraction(gameObject());
}

void Button::Click() {
  if (!IsInteractable()) return;
  for (std::size_t i = 0; i < onClick.size(); ++i) {
    if (onClick[i]) onClick[i]();
  }
  binding.Invoke(gameObject().name);
}

}  // namespace platform
