// The star bands.
#include "minigames/drawline/stars_rating.h"

namespace GameDrawLine {

// Compares seconds plus moves with two and three times gridSize. For gridSize 25, a sum up to 50
// gives THREE, 51 to 74 gives TWO, and 75 or more gives ONE; ZERO is never returned.
StarsNumber StarsRating::GetLevelStarsRating(int time, int movements, int gridSize) {
  const float s = static_cast<float>(time) + static_cast<float>(movements);
  const float best = static_cast<float>(gridSize) * minCoefficient;
  const float good = static_cast<float>(gridSize) * maxCoefficient;
  if (s <= best) return StarsNumber::THREE;
  if (s < good) return StarsNumber::TWO;
  return StarsNumber::ONE;
}

// Maps by name because the dialog's values are one lower: a plain cast would turn TWO into the
// dialog's THREE.
DialogStarsNumber StarsRating::GetAwesomeDialogStarsRating(int time, int movements, int gridSize) {
  switch (GetLevelStarsRating(time, movements, gridSize)) {
    case StarsNumber::THREE:
      return DialogStarsNumber::THREE;
    case StarsNumber::TWO:
      return DialogStarsNumber::TWO;
    default:
      return DialogStarsNumber::ONE;
  }
}

}  // namespace GameDrawLine
