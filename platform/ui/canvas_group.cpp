// Canvas groups register with the UI system so the layout can find them by Transform.
#include "platform/ui/canvas_group.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace platform {

void CanvasGroup::Awake() {
  engine().System<UiSystem>().Add(*this);
}

void CanvasGroup::OnDestroy() {
  engine().System<UiSystem>().Remove(*this);
}

bool GroupsAllowInteraction(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    const auto& components = t->gameObject().components();
    for (const auto& c : components) {
      auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (group && group->isActiveAndEnabled() && !group->interactable) return false;
    }
  }
  return true;
}

}  // namespace platform
