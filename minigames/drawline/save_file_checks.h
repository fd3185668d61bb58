// Checks both save forms apply to each record read: ids in range and not repeated.
#pragma once

#include <set>
#include <string>

#include "minigames/drawline/mission_data.h"

namespace GameDrawLine::save_file {

class RecordChecks {
 public:
  // False, with `error` set, for a negative or repeated mission id, or a level id below 1 or repeated.
  bool Accept(const MissionData& mission, std::string& error);

 private:
  std::set<int> missionIds_;
};

}  // namespace GameDrawLine::save_file
