// A grid cell's adjacency and reset.
#include "minigames/drawline/grid_cell.h"

#include <algorithm>

#include "minigames/drawline/game_manager.h"

namespace GameDrawLine {

// Works out which cells border a cell and clears its play state for GameManager and Line.
// GameManager's static row and column counts must be set first, since they decide both the bounds
// and the row-major indices. On a 5 by 5 grid, cell (0, 4) gets only 3 and 9. Neighbours are
// appended without clearing, so each cell should be defined once. Reset leaves a dot's target and
// line in place.
void GridCell::DefineAdjacents(int i, int j) {
  AddAdjacent(i, j + 1);
  AddAdjacent(i, j - 1);
  AddAdjacent(i - 1, j);
  AddAdjacent(i + 1, j);
}

void GridCell::AddAdjacent(int row, int column) {
  if (row < 0 || row >= GameManager::numberOfRows || column < 0 || column >= GameManager::numberOfColumns)
    return;
  adjacents.push_back(row * GameManager::numberOfColumns + column);
}

bool GridCell::OneOfAdjacents(int adjacentIndex) const {
  return std::find(adjacents.begin(), adjacents.end(), adjacentIndex) != adjacents.end();
}

void GridCell::Reset() {
  currentlyUsed = false;
  if (isEmpty) {
    tragetIndex = -1;
    gridLineIndex = -1;
  }
}

}  // namespace GameDrawLine
