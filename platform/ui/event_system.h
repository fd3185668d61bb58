// EventSystem: the engine UI's pointer hub. It answers "is the pointer over an element" and, in its Update,
// delivers presses, drags and clicks to the buttons and sliders of the engine UI.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace platform {

class Engine;
class GameObject;

// Events go to the nearest object at or above the hit element that has engine UI handlers, so a button's
// text label passes its clicks to the button. A click is a press and a release on the same handler object.
class EventSystem final : public Behaviour {
 public:
  // The first enabled event system, or nullptr.
  static EventSystem* current(Engine& engine);

  // True when the pointer (the first touch, else the mouse) is over an engine UI element that takes the
  // pointer: a graphic with raycastTarget, under canvas groups that all block raycasts. Toolkit widgets do
  // not count.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(Vec2 screenPos) const;
  // The object of the topmost such element, or nullptr. Does not allocate.
  GameObject* RaycastElement(Vec2 screenPos) const;

  // The button or slider pressed last; pressing where there is none clears it.
  Ref<GameObject> currentSelectedGameObject;
  void SetSelectedGameObject(GameObject* go) { currentSelectedGameObject = go; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Ref<GameObject> pressed_;
  Vec2 lastPosition_{0, 0};
};

// The object at or above `hit` that carries engine UI pointer handlers, or nullptr.
GameObject* FindEngineUiHandlerObject(GameObject* hit);

}  // namespace platform
