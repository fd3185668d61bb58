// UICamera: the toolkit's event camera. It hit-tests the toolkit's widgets at the pointer and, in its Update,
// delivers hover, press (down and up), drag and click to the handlers on the hit object.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace platform {

class Engine;
class GameObject;

// A click is a press and a release on the same object. A press on something that scrolls (a drag-scroll
// view) that travels further than `dragThreshold` is a scroll, not a click. One camera per scene dispatches;
// a second one in the same frame only hit-tests.
class UICamera final : public Behaviour {
 public:
  // The first enabled camera, or nullptr.
  static UICamera* current(Engine& engine);

  // The object of the topmost toolkit widget with a hit box under `screenPos`, or nullptr. Does not allocate.
  GameObject* Raycast(Vec2 screenPos) const;

  // What the pointer was over, and what it pressed, as of this frame's Update.
  Ref<GameObject> hoveredObject;
  Ref<GameObject> pressedObject;
  // Reference pixels.
  float dragThreshold = 10;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Hover(GameObject* now);

  Vec2 pressStart_{0, 0};
  Vec2 lastPosition_{0, 0};
  bool clickCancelled_ = false;
};

}  // namespace platform
