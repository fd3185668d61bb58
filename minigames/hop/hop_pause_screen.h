// HopPauseScreen: the lane hop's start panel, which is also its pause screen. Only a start hides the panel,
// so once it has been hidden the game has run and it comes back as the pause screen.
#pragma once

#include "minigames/shared/pause_screen.h"

namespace scenes {

class HopPauseScreen final : public minigames_shared::PauseScreen {
 public:
  void OnDisable() override { hasRun_ = true; }

 protected:
  minigames_shared::PauseScreenFor Opening() const override {
    return hasRun_ ? minigames_shared::PauseScreenFor::Pause : minigames_shared::PauseScreenFor::Start;
  }

 private:
  bool hasRun_ = false;
};

}  // namespace scenes
