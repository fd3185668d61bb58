// Scene behaviours of the runner's scene: the way from the result panel to the video offer, and the pop of
// the message above the vehicle.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace scenes {

// On the result panel: its continue button shows only while a rewarded video is ready, and opens the
// video offer in the result's place.
class VeerVideoOffer final : public platform::Behaviour {
 public:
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
