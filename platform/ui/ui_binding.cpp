// Named-operation calls of UI bindings.
#include "platform/ui/ui_binding.h"

#include "platform/core/log.h"

namespace platform {

void UiBinding::Invoke(std::string_view owner) const {
  if (operation.empty()) return;
  GameObject* go = target.get();
  if (!go) {
    Log::Warning("UI binding " + operation + " of " + std::string(owner) + " has no target");
    return;
  }
  if (parameter.empty()) {
    go->SendMessage(operation);
  } else {
    go->SendMessage(operation, std::string_view(parameter));
  }
}

}  // namespace platform
