// Button: the engine UI's button. It sits on (or above) a graphic that takes the pointer; a click calls its
// listeners and its binding when it and every canvas group above it are interactable.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_binding.h"

namespace platform {

class Button final : public Behaviour, public UiPointerHandler {
 public:
  bool interactable = true;
  // Called in order on each click, before the binding.
  std::vector<std::function<void()>> onClick;
  UiBinding binding;

  // True when a click now would run: enabled, interactable, and no canvas group above says otherwise.
  bool IsInteractable() const;
  // Runs the click as the pointer would.
  void Click();

  UiFamily pointerFamily() const override { return UiFamily::Engine; }
  void OnUiClick() override { Click(); }
};

}  // namespace platform
