// The level-complete dialog.
#include "minigames/drawline/level_complete_dialog.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_widget.h"

namespace GameDrawLine {

// Shows and hides the level-complete dialog by switching its own game object on and off, taking
// the animator from that same object unless one was already assigned, and repainting the three
// star sprites from starsNumber on each Show.
void LevelCompleteDialog::Awake() {
  if (!awesomeDialogAnimator) awesomeDialogAnimator = GetComponent<platform::Animator>();
}

void LevelCompleteDialog::Show() {
  gameObject().SetActive(true);
  if (platform::Animator* animator = awesomeDialogAnimator.get()) animator->SetTrigger("Running");
  const char* names[3] = {"FirstStar", "SecondStar", "ThirdStar"};
  for (int k = 0; k < 3; ++k) {
    platform::Transform* star = transform().Find(names[k]);
    auto* sprite = star ? star->gameObject().GetComponent<platform::UISprite>() : nullptr;
    if (!sprite) continue;
    // litStars() is the enum's value plus one: a value of 1 gives 2, which lights k = 0 and 1 and
    // leaves the third star off.
    const bool on = k < litStars();
    sprite->spriteName = on ? "star_on" : "star_off";
    sprite->color = on ? platform::Color(1, 0.82f, 0.2f, 1) : platform::Color(0.55f, 0.55f, 0.6f, 1);
  }
  if (starSoundEffect) {
    if (auto* source = engine().FindObjectOfType<platform::AudioSource>())
      source->PlayOneShot(starSoundEffect);
  }
}

void LevelCompleteDialog::Hide() {
  StopAllCoroutines();
  if (platform::Animator* animator = awesomeDialogAnimator.get()) animator->SetBool("Running", false);
  gameObject().SetActive(false);
}

}  // namespace GameDrawLine
