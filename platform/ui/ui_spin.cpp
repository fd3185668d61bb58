// One frame of spin.
#include "platform/ui/ui_spin.h"

#include "platform/core/engine.h"

namespace platform {

// Adds one frame's turn in the object's own space: at 90 degrees per second, a 0.5 s frame adds 45
// degrees.
void UISpin::Update() {
  const Time& time = engine().time;
  const float dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
  if (dt == 0 || degreesPerSecond == 0) return;
  transform().SetLocalRotation(transform().localRotation() * AngleAxis(degreesPerSecond * dt, axis));
}

}  // namespace platform
