// The loading overlay between levels.
#include "minigames/drawline/loading_shade.h"

#include "platform/core/game_object.h"
#include "platform/core/reset_registry.h"

namespace GameDrawLine {

// Drives one full-screen overlay through two static handles, an animator and a widget, so other
// code can call Show and Hide without holding an instance. Awake fills the handles, OnEnable then
// starts the overlay hidden, and the reset hook empties them. Both calls skip an empty handle, so
// they do nothing before Awake.
platform::Ref<platform::Animator> LoadingShade::blackAreaAnimator;
platform::Ref<platform::UIWidget> LoadingShade::blackAreaImage;

namespace {
const platform::ResetHook kReset([] {
  LoadingShade::blackAreaAnimator.reset();
  LoadingShade::blackAreaImage.reset();
});
}

void LoadingShade::Awake() {
  if (!blackAreaAnimator) blackAreaAnimator = GetComponent<platform::Animator>();
  blackAreaImage = GetComponent<platform::UIWidget>();
}

void LoadingShade::OnEnable() {
  Hide();
}

void LoadingShade::Show() {
  if (platform::Animator* animator = blackAreaAnimator.get()) animator->SetTrigger("Running");
  // Only the alpha changes, so the widget keeps its tint; at 0.3 the puzzle still shows through.
  if (platform::UIWidget* image = blackAreaImage.get()) image->color.a = 0.3f;
}

void LoadingShade::Hide() {
  if (platform::Animator* animator = blackAreaAnimator.get()) animator->SetBool("Running", false);
  if (platform::UIWidget* image = blackAreaImage.get()) image->color.a = 0;
}

}  // namespace GameDrawLine
