// Record checks shared by the binary and XML readers.
#include "minigames/drawline/save_file_checks.h"

namespace GameDrawLine::save_file {

// missionIds_ remembers ids from one call to the next, so an instance must serve a single decode;
// level ids start afresh for each mission and may recur in another. insert().second is false for
// an id already present.
bool RecordChecks::Accept(const MissionData& mission, std::string& error) {
  if (mission.ID < 0 || !missionIds_.insert(mission.ID).second) {
    error = "bad or repeated mission id " + std::to_string(mission.ID);
    return false;
  }
  std::set<int> levelIds;
  for (const LevelData& level : mission.levelsData) {
    if (level.ID < 1 || !levelIds.insert(level.ID).second) {
      error = "bad or repeated level id " + std::to_string(level.ID) + " in mission " +
              std::to_string(mission.ID);
      return false;
    }
  }
  return true;
}

}  // namespace GameDrawLine::save_file
