// Scene behaviours of the runner's panels: the start screen that is also the pause screen, the result that
// says how the run ended with its way to the video offer, and the pop of the message above the vehicle.
#pragma once

#include <string>

#include "minigames/shared/pause_screen.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class VeerGameController;

namespace scenes {

// The start screen until the first drive; then the pause screen, which says the car is back on the road
// when it opens after a result (only a continue leads from a result back to it).
class VeerPauseScreen final : public minigames_shared::PauseScreen {
 public:
  platform::Ref<VeerGameController> game;

  void OnDisable() override { afterResult_ = false; }
  // The result panel tells it a run has ended.
  void RunEnded() { afterResult_ = true; }

 protected:
  minigames_shared::PauseScreenFor Opening() const override;

 private:
  bool afterResult_ = false;
};

// On the result panel: the title says whether the car crashed or the player stopped, and the continue
// button shows only after a crash while a rewarded video is ready; it opens the video offer in the result's
// place.
class VeerResultPanel final : public platform::Behaviour {
 public:
  platform::Ref<VeerGameController> game;
  platform::Ref<VeerPauseScreen> pauseScreen;
  platform::Ref<platform::GameObject> title;
  std::string crashedTitle, stoppedTitle;
  platform::Ref<platform::GameObject> offerPanel;
  platform::Ref<platform::GameObject> continueButton;

  void OnEnable() override;
  const platform::OperationTable* Operations() const override;
  void OpenOffer();
};

// Shows the message display's "Base" while its clip plays, growing in and fading away.
class VeerMessagePop final : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> base;
  void LateUpdate() override;
};

}  // namespace scenes
