// Reads the UI's pointer from this frame's input.
#include "platform/ui/pointer.h"

namespace platform {

// A touch that ends or is cancelled reports up but not held, so in its last frame a caller
// following a drag must test held or up, as the toolkit camera does.
PointerState ReadPointer(const Input& input) {
  PointerState p;
  if (input.touchCount() > 0 && !input.touches()[0].madeUp()) {
    const Touch& t = input.touches()[0];
    p.position = t.position;
    p.down = t.phase == TouchPhase::Began;
    p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.held = !p.up;
    return p;
  }
  p.position = input.mousePosition();
  p.down = input.GetMouseButtonDown(0);
  p.up = input.GetMouseButtonUp(0);
  p.held = input.GetMouseButton(0);
  return p;
}

}  // namespace platform
