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
  // Copies: the receiver may rebind this very binding.
  const std::string name = operation;
  if (parameter.empty()) {
    go->SendMessage(name);
  } else {
    const std::string argument = parameter;
    go->SendMessage(name, std::string_view(argument));
  }
}

}  // namespace platform
