// Showing and hiding the confirmation.
#include "minigames/drawline/confirm_dialog.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace GameDrawLine {

// Drives two animators, the dialog's own and the dark overlay's, from one show and one hide call.
// Awake looks up whichever reference is unset, and a missing animator is skipped, so the dialog
// still appears without its animation.
void ConfirmDialog::Awake() {
  if (!animator) animator = GetComponent<platform::Animator>();
  if (!blackAreaAnimator) {
    if (platform::GameObject* black = engine().Find("BlackArea")) {
      blackAreaAnimator = black->GetComponent<platform::Animator>();
    }
  }
}

void ConfirmDialog::Show() {
  gameObject().SetActive(true);
  if (platform::Animator* black = blackAreaAnimator.get()) black->SetTrigger("Running");
  if (platform::Animator* own = animator.get()) {
    // Clears what an earlier Hide left set, so "On" and "Off" do not compete.
    own->SetBool("Off", false);
    own->SetTrigger("On");
  }
}

void ConfirmDialog::Hide() {
  if (platform::Animator* black = blackAreaAnimator.get()) black->SetBool("Running", false);
  if (platform::Animator* own = animator.get()) {
    own->SetBool("On", false);
    own->SetTrigger("Off");
  }
  gameObject().SetActive(false);
}

void ConfirmDialog::ResetAnimationParameters() {
  if (platform::Animator* own = animator.get()) own->SetBool("On", false);
}

}  // namespace GameDrawLine
