// The star rule of a solved level: the fewer seconds plus moves for the grid's size, the more stars.
#pragma once

namespace GameDrawLine {

enum class StarsNumber { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

// The level-complete dialog's own numbering of the same bands.
enum class DialogStarsNumber { ONE = 0, TWO = 1, THREE = 2 };

class StarsRating {
 public:
  static constexpr float minCoefficient = 2.0f;
  static constexpr float maxCoefficient = 3.0f;

  static StarsNumber GetLevelStarsRating(int time, int movements, int gridSize);
  static DialogStarsNumber GetAwesomeDialogStarsRating(int time, int movements, int gridSize);
};

}  // namespace GameDrawLine
