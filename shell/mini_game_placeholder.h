// MiniGamePlaceholder: stands in for a mini-game whose scene is not built yet. It only leaves, by its
// button or the back key, through the exit every mini-game uses.
#pragma once

#include "platform/core/behaviour.h"

class MiniGamePlaceholder : public platform::Behaviour {
 public:
  void Update() override;
  const platform::OperationTable* Operations() const override;

  // Nothing was played, so nothing is paid: the time stamp and the ad on the way to the hub.
  void ExitGame();
};
