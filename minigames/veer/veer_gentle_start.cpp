// The gentle range until the first drive, then the full one.
#include "minigames/veer/veer_gentle_start.h"

#include "minigames/veer/veer_game_controller.h"

namespace scenes {

void VeerGentleStart::Awake() {
  if (VeerGameController* controller = game.get()) {
    fullRange_ = controller->roadSectionLength;
    controller->roadSectionLength = gentleRange;
  }
}

void VeerGentleStart::Update() {
  VeerGameController* controller = game.get();
  if (!controller || !controller->gameStart) return;
  controller->roadSectionLength = fullRange_;
  SetEnabled(false);
}

}  // namespace scenes
