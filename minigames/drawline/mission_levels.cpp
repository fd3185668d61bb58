// The authoring limits of a mission's grid.
#include "minigames/drawline/mission_levels.h"

namespace GameDrawLine {

int MissionLevels::rowsLimit = 12;
int MissionLevels::colsLimit = 12;

}  // namespace GameDrawLine
