// The authored content of one mission: its grid size and its levels, each a list of dot pairs. Scene data;
// the sprite and colour fields are authoring options the play does not read unless noted.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/color.h"
#include "platform/render/sprite_renderer.h"

namespace GameDrawLine {

// One dot: the cell index (row x columns + column).
struct Dot {
  int index = 0;
};

class Level {
 public:
  struct DotsPair {
    // The dot picture while the pair is open, and once it is connected.
    platform::Sprite sprite;
    platform::Sprite connectSprite;
    Dot firstDot;
    Dot secondDot;
    bool showPair = true;
    bool applyColorOnSprite = true;
    platform::Color color = platform::Color(1, 0, 0, 1);
    platform::Color lineColor = platform::Color(0, 0, 0, 0);
  };

  bool showLevel = false;
  // Show the pair number on both dots of each pair.
  bool showPairsNumber = true;
  // Pair i is drawn with colour i of the controller's colour table.
  std::vector<DotsPair> dotsPairs;
};

class MissionLevels : public platform::Behaviour {
 public:
  int numberOfCols = 5;
  int numberOfRows = 5;
  // In play order: level number n is element n - 1.
  std::vector<Level> levels;
  platform::Sprite defaultSprite;
  bool createRandomColor = true;
  static int rowsLimit;
  static int colsLimit;
};

}  // namespace GameDrawLine
