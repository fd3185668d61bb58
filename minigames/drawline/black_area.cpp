// The loading overlay between levels.
#include "minigames/drawline/black_area.h"

#include "platform/core/game_object.h"
#include "platform/core/reset_registry.h"

namespace GameDrawLine {

// Dims the screen while a level loads, through an animator and image held in statics, so Show and
// Hide work on whichever overlay registered in Awake. Before that, both do nothing.
platform::Ref<platform::Animator> BlackArea::blackAreaAnimator;
platform::Ref<platform::UIWidget> BlackArea::blackAreaImage;

namespace {
const platform::ResetHook kReset([] {
  BlackArea::blackAreaAnimator.reset();
  BlackArea::blackAreaImage.reset();
});
}

void BlackArea::Awake() {
  // An animator already held is kept, while the image is replaced by each overlay that wakes.
  if (!blackAreaAnimator) blackAreaAnimator = GetComponent<platform::Animator>();
  blackAreaImage = GetComponent<platform::UIWidget>();
}

// Each enabling starts from the transparent state.
void BlackArea::OnEnable() {
  Hide();
}

void BlackArea::Show() {
  if (platform::Animator* animator = blackAreaAnimator.get()) animator->SetTrigger("Running");
  if (platform::UIWidget* image = blackAreaImage.get()) image->color.a = 0.3f;
}

void BlackArea::Hide() {
  if (platform::Animator* animator = blackAreaAnimator.get()) animator->SetBool("Running", false);
  if (platform::UIWidget* image = blackAreaImage.get()) image->color.a = 0;
}

}  // namespace GameDrawLine
