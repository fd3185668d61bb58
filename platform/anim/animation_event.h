// Animation events: a time on a clip or animator state that calls an operation by name on the animated
// object, the way a named message does.
#pragma once

#include <string>
#include <variant>

namespace platform {

class GameObject;

// None, an int, a float or a string, passed to the event's operation.
using AnimationEventArg = std::variant<std::monostate, int, float, std::string>;

struct AnimationEvent {
  // Seconds into the clip or state, or a fraction of its length when `normalized` is set.
  float time = 0;
  std::string operation;
  AnimationEventArg arg;
  bool normalized = false;
};

// Calls the event's operation on every behaviour of `target` that has it (enabled or not), nothing when the
// object is inactive, and logs a warning when no behaviour has it.
void SendAnimationEvent(GameObject& target, const AnimationEvent& event);

}  // namespace platform
