// Panel buttons of the lane hopper: scene switches, the quit path, a web link. The back key is the
// controller's.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace GameHop {

class HopLoadLevel : public platform::Behaviour {
 public:
  const platform::OperationTable* Operations() const override;

  void LoadURL(std::string urlName);
  void LoadLevel(std::string levelName);
  // Ends the running game at once (HopGameController::GameOverSet).
  void ShowOver();
  void RestartLevel();
};

// The start line of the pause panel for the platform the game runs on.
class HopTextByPlatform : public platform::Behaviour {
 public:
  std::string mobileText = "TAP TO START";
  std::string consoleText = "PRESS 'A' TO START";
  std::string computerText = "CLICK TO START";
  void Start() override;
};

}  // namespace GameHop
