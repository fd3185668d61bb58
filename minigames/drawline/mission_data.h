// The saved records of the puzzle's progress: each mission's lock and each level's lock and best stars.
#pragma once

#include <vector>

#include "minigames/drawline/stars_rating.h"

namespace GameDrawLine {

struct LevelData {
  // From 1.
  int ID = 0;
  bool isLocked = true;
  StarsNumber starsNumber = StarsNumber::ZERO;

  bool operator==(const LevelData&) const = default;
};

struct MissionData {
  // The Mission's ID.
  int ID = 0;
  bool isLocked = true;
  std::vector<LevelData> levelsData;

  LevelData* FindLevelDataById(int levelId);
  bool operator==(const MissionData&) const = default;
};

// Largest counts a save file may hold; anything beyond is a damaged or foreign file.
inline constexpr int kMaxSavedMissions = 64;
inline constexpr int kMaxSavedLevels = 1024;

}  // namespace GameDrawLine
