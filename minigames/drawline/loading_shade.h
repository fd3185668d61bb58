// LoadingShade: the full-screen overlay that darkens the puzzle while the next level loads.
#pragma once

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/ui_widget.h"

namespace GameDrawLine {

class LoadingShade : public platform::Behaviour {
 public:
  static platform::Ref<platform::Animator> blackAreaAnimator;
  // The overlay's picture, shown while "Running" is set.
  static platform::Ref<platform::UIWidget> blackAreaImage;

  void Awake() override;
  void OnEnable() override;
  static void Show();
  static void Hide();
};

}  // namespace GameDrawLine
