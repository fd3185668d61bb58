// The toolkit's pointer dispatch.
#include "platform/ui/ui_camera.h"

#include "platform/core/engine.h"
#include "platform/math/vector.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_system.h"

namespace platform {

UICamera* UICamera::current(Engine& engine) {
  return engine.System<UiSystem>().camera();
}

GameObject* UICamera::Raycast(Vec2 screenPos) const {
  RectWidget* hit = engine().System<UiSystem>().Raycast(screenPos, UiFamily::Toolkit);
  return hit ? &hit->gameObject() : nullptr;
}

void UICamera::OnEnable() {
  engine().System<UiSystem>().Add(*this);
}

// Ends what is in progress: the hovered object gets hover false and the pressed one a release at
// the last known position, with no click.
void UICamera::OnDisable() {
  engine().System<UiSystem>().Remove(*this);
  Hover(nullptr);
  if (GameObject* pressed = pressedObject.get()) {
    ForEachPointerHandler(*pressed, UiFamily::Toolkit,
                          [&](UiPointerHandler& h) { h.OnUiPress(false, lastPosition_); });
  }
  pressedObject.reset();
}

void UICamera::Hover(GameObject* now) {
  GameObject* before = hoveredObject.get();
  if (before == now) return;
  // Stored before the handlers run, so one that reads hoveredObject already sees the new object.
  hoveredObject = now;
  if (before)
    ForEachPointerHandler(*before, UiFamily::Toolkit, [](UiPointerHandler& h) { h.OnUiHover(false); });
  if (now) ForEachPointerHandler(*now, UiFamily::Toolkit, [](UiPointerHandler& h) { h.OnUiHover(true); });
}

void UICamera::Update() {
  UiSystem& ui = engine().System<UiSystem>();
  if (!ui.ClaimDispatch(UiFamily::Toolkit)) return;
  const PointerState pointer = ReadPointer(Input::Of(engine()));
  GameObject* hit = Raycast(pointer.position);
  Hover(hit);

  if (pointer.down) {
    pressedObject = hit;
    // Both start at the press, so the first drag delta does not include movement from before it.
    pressStart_ = lastPosition_ = pointer.position;
    clickCancelled_ = false;
    if (hit) {
      ForEachPointerHandler(*hit, UiFamily::Toolkit,
                            [&](UiPointerHandler& h) { h.OnUiPress(true, pointer.position); });
    }
  }

  GameObject* pressed = pressedObject.get();
  // Including up delivers movement made in the release frame as a drag, which can still cancel the
  // click below.
  if (pressed && (pointer.held || pointer.up) && pointer.position != lastPosition_) {
    const Vec2 delta = pointer.position - lastPosition_;
    lastPosition_ = pointer.position;
    bool scrolls = false;
    ForEachPointerHandler(*pressed, UiFamily::Toolkit, [&](UiPointerHandler& h) {
      scrolls = scrolls || h.ScrollsOnDrag();
      h.OnUiDrag(delta, pointer.position);
    });
    // The threshold is scaled to screen pixels: 10 at a canvas scale of 2 allows 20. The distance
    // is measured from the press point, and once exceeded the click stays cancelled even if the
    // pointer returns.
    if (scrolls && Distance(pointer.position, pressStart_) > dragThreshold * ui.canvasScale()) {
      clickCancelled_ = true;
    }
  }

  if (pointer.up) {
    // Handlers may destroy or deactivate things; read the pressed object again.
    pressed = pressedObject.get();
    // Cleared before the release is delivered, so a handler that disables this camera does not
    // make OnDisable send a second release.
    pressedObject.reset();
    if (pressed) {
      ForEachPointerHandler(*pressed, UiFamily::Toolkit,
                            [&](UiPointerHandler& h) { h.OnUiPress(false, pointer.position); });
      // The hit is the one found at the start of this Update; the activity test comes after the
      // release handlers, which may have deactivated the object.
      if (pressed == hit && !clickCancelled_ && pressed->activeInHierarchy()) {
        ForEachPointerHandler(*pressed, UiFamily::Toolkit, [](UiPointerHandler& h) { h.OnUiClick(); });
      }
    }
  }
}

}  // namespace platform
