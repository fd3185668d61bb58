// Logo: the logo screen, which moves on to the start scene after a pause.
#pragma once

#include "platform/core/behaviour.h"

class Logo : public platform::Behaviour {
 public:
  // Seconds the logo stays before "Main" is loaded. Configuration.
  float sleepTime = 5;

  void Start() override;
  const platform::OperationTable* Operations() const override;

  void LoadMainScene();
};
