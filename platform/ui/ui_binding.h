// UiBinding: what a button calls by name when clicked: an operation of a target object, with the one string
// parameter the button is configured with.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {

struct UiBinding {
  std::string operation;
  Ref<GameObject> target;
  // Passed as the string argument; an empty parameter sends no argument.
  std::string parameter;

  bool empty() const { return operation.empty(); }
  // Sends the operation to the target (SendMessage rules); a target that is gone is a logged warning naming
  // `owner`.
  void Invoke(std::string_view owner) const;
};

}  // namespace platform
