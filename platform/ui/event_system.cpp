// The engine UI's pointer dispatch.
#include "platform/ui/event_system.h"

#include "platform/core/engine.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_system.h"

namespace platform {

// Turns pointer state into press, drag, release and click calls on engine UI handlers. Update
// resolves the element under the pointer to the nearest object at or above it that has a handler,
// and remembers that object from press to release. Drags and the release go to the remembered
// object wherever the pointer is by then, and a click follows only if the release resolves to it
// too. Disabling the component ends an open press without a click.
EventSystem* EventSystem::current(Engine& engine) {
  return engine.System<UiSystem>().eventSystem();
}

bool EventSystem::IsPointerOverGameObject() const {
  return IsPointerOverGameObject(ReadPointer(Input::Of(engine())).position);
}

bool EventSystem::IsPointerOverGameObject(Vec2 screenPos) const {
  return RaycastElement(screenPos) != nullptr;
}

GameObject* EventSystem::RaycastElement(Vec2 screenPos) const {
  RectWidget* hit = engine().System<UiSystem>().Raycast(screenPos, UiFamily::Engine);
  return hit ? &hit->gameObject() : nullptr;
}

GameObject* FindEngineUiHandlerObject(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    bool has = false;
    ForEachPointerHandler(t->gameObject(), UiFamily::Engine, [&has](UiPointerHandler&) { has = true; });
    if (has) return &t->gameObject();
  }
  return nullptr;
}

void EventSystem::OnEnable() {
  engine().System<UiSystem>().Add(*this);
}

void EventSystem::OnDisable() {
  engine().System<UiSystem>().Remove(*this);
  if (GameObject* pressed = pressed_.get()) {
    // No new pointer reading is taken here, so the release is reported at the last position
    // handled.
    ForEachPointerHandler(*pressed, UiFamily::Engine,
                          [&](UiPointerHandler& h) { h.OnUiPress(false, lastPosition_); });
  }
  pressed_.reset();
}

void EventSystem::Update() {
  if (!engine().System<UiSystem>().ClaimDispatch(UiFamily::Engine)) return;
  const PointerState pointer = ReadPointer(Input::Of(engine()));
  // With no press, release or held object there is nothing to send, so a hovering pointer costs no
  // raycast.
  if (!pointer.down && !pointer.up && !pressed_) return;
  GameObject* target = FindEngineUiHandlerObject(RaycastElement(pointer.position));

  if (pointer.down) {
    pressed_ = target;
    currentSelectedGameObject = target;
    lastPosition_ = pointer.position;
    if (target) {
      ForEachPointerHandler(*target, UiFamily::Engine,
                            [&](UiPointerHandler& h) { h.OnUiPress(true, pointer.position); });
    }
  }

  GameObject* pressed = pressed_.get();
  // On the press frame the positions are equal, so no drag is sent. Movement in the release frame
  // is still sent, ahead of the release.
  if (pressed && (pointer.held || pointer.up) && pointer.position != lastPosition_) {
    const Vec2 delta = pointer.position - lastPosition_;
    lastPosition_ = pointer.position;
    ForEachPointerHandler(*pressed, UiFamily::Engine,
                          [&](UiPointerHandler& h) { h.OnUiDrag(delta, pointer.position); });
  }

  if (pointer.up) {
    pressed = pressed_.get();
    // Cleared before the handlers run, so that OnDisable, if they bring it about, does not send a
    // second release.
    pressed_.reset();
    if (pressed) {
      ForEachPointerHandler(*pressed, UiFamily::Engine,
                            [&](UiPointerHandler& h) { h.OnUiPress(false, pointer.position); });
      // Both ends are compared as handler objects, so pressing one child of a button and releasing
      // on another still clicks.
      if (pressed == target && pressed->activeInHierarchy()) {
        ForEachPointerHandler(*pressed, UiFamily::Engine, [](UiPointerHandler& h) { h.OnUiClick(); });
      }
    }
  }
}

}  // namespace platform
