// StartScreen: the start scene. Writes the first-run values, starts the analytics service, makes sure an
// interstitial is on its way, sets 30 frames per second and after 3 s loads its first level.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

class StartScreen : public platform::Behaviour {
 public:
  // Configuration.
  std::string _iosApiKey;
  // A 20-character upper-case alphanumeric key.
  std::string _androidApiKey;
  std::string FirstLevel;

  static constexpr float kStartDelay = 3.0f;

  void Awake() override;
  void Start() override;
  const platform::OperationTable* Operations() const override;

  void WaitToLoadScene();
};
