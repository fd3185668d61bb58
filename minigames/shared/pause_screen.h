// PauseScreen: the one panel that is a mini-game's start screen and its pause screen. What it says follows
// what the player comes back to: the start of the game, a pause in the run, or a run given back by a video.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace minigames_shared {

enum class PauseScreenFor { Start, Pause, Continue };

// A text of the panel in each look; an empty `onContinue` reads as `onPause`.
struct PauseScreenText {
  platform::Ref<platform::GameObject> holder;
  std::string onStart, onPause, onContinue;
};

class PauseScreen : public platform::Behaviour {
 public:
  std::vector<PauseScreenText> texts;
  // Shown on the start screen only; shown once the game has run only.
  std::vector<platform::Ref<platform::GameObject>> startParts, runParts;

  void OnEnable() override;

 protected:
  // The look the panel opens with.
  virtual PauseScreenFor Opening() const = 0;
};

}  // namespace minigames_shared
