// GridCell: one cell of the puzzle's grid, with its neighbours and what occupies it (a dot, a line, nothing).
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/color.h"

namespace GameDrawLine {

class GridCell : public platform::Behaviour {
 public:
  // Colour of the pair whose line or dot occupies the cell.
  platform::Color topBackgroundColor = platform::Color(0, 0, 0, 0);
  // A line passes through the cell, or a drag started on its dot.
  bool currentlyUsed = false;
  // The cell holds no dot.
  bool isEmpty = true;
  int index = 0;
  // The dot this cell's line must reach: a dot's partner, or the partner of the dot a path cell's line began
  // at.
  int tragetIndex = -1;
  // The line (= pair) occupying the cell; -1 for none.
  int gridLineIndex = -1;
  // A dot cell's pair.
  int elementPairIndex = -1;
  // Orthogonal neighbours inside the grid.
  std::vector<int> adjacents;

  // The neighbours of the cell at row i, column j: right, left, up, down.
  void DefineAdjacents(int i, int j);
  // Adds the cell at (row, column) when it lies inside the grid of the level being played.
  void AddAdjacent(int row, int column);
  bool OneOfAdjacents(int adjacentIndex) const;
  void Reset();
};

}  // namespace GameDrawLine
