// Delivery of animation events to the operations of the animated object's behaviours.
#include "platform/anim/animation_event.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform {
namespace {

MessageArg ToMessageArg(const AnimationEventArg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* s = std::get_if<std::string>(&arg)) return std::string_view(*s);
  return {};
}

}  // namespace

void SendAnimationEvent(GameObject& target, const AnimationEvent& event) {
  if (!target.activeInHierarchy()) return;
  if (target.CallOperation(event.operation, ToMessageArg(event.arg)) == 0) {
    Log::Warning("AnimationEvent '" + event.operation + "' on '" + target.name + "' has no receiver");
  }
}

}  // namespace platform
