// The one pointer the UI follows (the first real touch on a touch screen, else the mouse's primary button),
// and the interface of components that react to it.
#pragma once

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/math/types.h"
#include "platform/ui/rect_widget.h"

namespace platform {

struct PointerState {
  // Screen pixels, origin bottom-left, y up.
  Vec2 position{0, 0};
  bool down = false;  // went down this frame
  bool up = false;    // went up this frame
  bool held = false;
};

PointerState ReadPointer(const Input& input);

// Implemented by components that take pointer events on their object (buttons, sliders, listeners, drag
// scrolling). The toolkit's camera delivers to handlers on the hit object; the event system delivers to the
// nearest object up from the hit element that has engine-UI handlers.
class UiPointerHandler {
 public:
  virtual ~UiPointerHandler() = default;
  virtual UiFamily pointerFamily() const = 0;
  // False keeps the toolkit's hit box of the object off (a disabled button lets the pointer through).
  virtual bool WantsHitBox() const { return true; }
  virtual void OnUiPress(bool pressed, Vec2 screenPos) {
    (void)pressed;
    (void)screenPos;
  }
  virtual void OnUiClick() {}
  // `screenDelta` is the pointer's move since the last event, in screen pixels.
  virtual void OnUiDrag(Vec2 screenDelta, Vec2 screenPos) {
    (void)screenDelta;
    (void)screenPos;
  }
  virtual void OnUiHover(bool hovered) { (void)hovered; }
  // True for handlers whose drags scroll: a press that travels on them is not a click.
  virtual bool ScrollsOnDrag() const { return false; }
};

// Calls `fn(handler)` for each handler of `family` on `go`.
template <class Fn>
void ForEachPointerHandler(GameObject& go, UiFamily family, Fn&& fn) {
  const auto& components = go.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* handler = dynamic_cast<UiPointerHandler*>(components[i].get());
    if (handler && handler->pointerFamily() == family) fn(*handler);
  }
}

}  // namespace platform
