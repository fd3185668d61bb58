// Record look-ups.
#include "minigames/drawline/mission_data.h"

namespace GameDrawLine {

// Finds a level's record by a linear search; the first match wins, and null means none. The
// pointer refers into levelsData, so it must not be kept across changes to that vector.
LevelData* MissionData::FindLevelDataById(int levelId) {
  for (LevelData& level : levelsData) {
    if (level.ID == levelId) return &level;
  }
  return nullptr;
}

}  // namespace GameDrawLine
