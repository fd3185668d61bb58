// LevelsTable: the level table of the wanted mission, one button per level with its lock or its stars.
#pragma once

#include <string>
#include <vector>

#include "minigames/drawline/table_level.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/core/transform.h"
#include "platform/math/types.h"

namespace GameDrawLine {

class LevelsTable : public platform::Behaviour {
 public:
  static std::vector<platform::Ref<TableLevel>> tableLevels;
  static int currentLevelID;
  platform::Ref<platform::Transform> levelsParent;
  std::string starOn = "star_on";
  std::string starOff = "star_off";
  // A level button with children "Stars" ("FirstStar", "SecondStar", "ThirdStar"), "Lock" and "LevelTitle".
  platform::Prefab levelTemplate;
  // The buttons' places under `levelsParent`: rows of `columns`, `spacing` apart, the first row on top.
  int columns = 6;
  platform::Vec2 spacing{150, 150};

  void Awake() override;
  void OnEnable() override;

  void CreateLevels();
  void SettingUpLevel(TableLevel& button, int ID);
  // Enables the buttons whose vertical position lies in [-8, 8).
  void OnScroll(float value);
  static void ChangeLevelStatus(TableLevel& tableLevel, bool isEnabled);
};

}  // namespace GameDrawLine
