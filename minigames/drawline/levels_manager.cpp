// The authoring limits of a mission's grid.
#include "minigames/drawline/levels_manager.h"

namespace GameDrawLine {

int LevelsManager::rowsLimit = 12;
int LevelsManager::colsLimit = 12;

}  // namespace GameDrawLine
