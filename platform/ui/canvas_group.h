// CanvasGroup: fades, locks or lets the pointer through a whole subtree of the UI at once.
#pragma once

#include "platform/core/behaviour.h"

namespace platform {

class GameObject;

// Applies to the widgets on its object and everything below, of both families. A disabled group does
// nothing.
class CanvasGroup final : public Behaviour {
 public:
  // Multiplies the drawn alpha below (clamped to 0..1 when used).
  float alpha = 1;
  // False: engine UI buttons and sliders below take no clicks or drags.
  bool interactable = true;
  // False: engine UI elements below are not hit ("pointer over an element" sees through them).
  bool blocksRaycasts = true;

  void Awake() override;
  void OnDestroy() override;
};

// False when an enabled canvas group on `go` or above it is not interactable.
bool GroupsAllowInteraction(const GameObject& go);

}  // namespace platform
