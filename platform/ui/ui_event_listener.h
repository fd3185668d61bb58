// UIEventListener: the toolkit's per-object pointer callbacks (press down and up, click, drag, hover), set up
// by game code with UIEventListener::Get(object).
#pragma once

#include <functional>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"

namespace platform {

class GameObject;

class UIEventListener final : public Behaviour, public UiPointerHandler {
 public:
  // The listener of `go`, added (with the object's hit box turned on) when it has none.
  static UIEventListener& Get(GameObject& go);

  std::function<void(GameObject&)> onClick;
  // true when the pointer goes down on the object, false when that press ends (wherever it ends).
  std::function<void(GameObject&, bool)> onPress;
  // The pointer's move in screen pixels while the press lasts.
  std::function<void(GameObject&, Vec2)> onDrag;
  std::function<void(GameObject&, bool)> onHover;

  void Awake() override;

  UiFamily pointerFamily() const override { return UiFamily::Toolkit; }
  void OnUiPress(bool pressed, Vec2 screenPos) override;
  void OnUiClick() override;
  void OnUiDrag(Vec2 screenDelta, Vec2 screenPos) override;
  void OnUiHover(bool hovered) override;
};

}  // namespace platform
