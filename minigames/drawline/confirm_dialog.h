// ConfirmDialog: a yes/no dialog over a dimmed screen.
#pragma once

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace GameDrawLine {

class ConfirmDialog : public platform::Behaviour {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Animator> blackAreaAnimator;

  void Awake() override;
  void Show();
  void Hide();
  void ResetAnimationParameters();
};

}  // namespace GameDrawLine
