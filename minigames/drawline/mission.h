// Mission: one mission object ("Mission-N"), carrying its levels; its ID comes from its name. In the mission
// list the same object is the mission's button.
#pragma once

#include <string>

#include "minigames/drawline/mission_levels.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"

namespace GameDrawLine {

class Mission : public platform::Behaviour {
 public:
  int ID = -1;
  bool isLocked = true;
  platform::Color missionColor = platform::Color::White();
  std::string missionTitle = "New Mission";
  int rowsNumber = 0;
  int colsNumber = 0;
  platform::Ref<MissionLevels> levelsManagerComponent;

  // The mission being played (set by the controller and by the mission list, read by the level table).
  static platform::Ref<Mission> wantedMission;

  void Awake() override;
  void InitMission();
};

}  // namespace GameDrawLine
