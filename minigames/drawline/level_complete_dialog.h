// LevelCompleteDialog: the level-complete dialog with the solve's stars.
#pragma once

#include <memory>

#include "minigames/drawline/stars_rating.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace GameDrawLine {

class LevelCompleteDialog : public platform::Behaviour {
 public:
  DialogStarsNumber starsNumber = DialogStarsNumber::ONE;
  std::shared_ptr<platform::AudioClip> starSoundEffect;
  platform::Ref<platform::Animator> awesomeDialogAnimator;

  void Awake() override;
  // Shows the dialog with `starsNumber` lit stars ("FirstStar", "SecondStar", "ThirdStar").
  void Show();
  void Hide();
  int litStars() const { return static_cast<int>(starsNumber) + 1; }
};

}  // namespace GameDrawLine
