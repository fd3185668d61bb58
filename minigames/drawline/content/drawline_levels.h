// The draw-line puzzle's shipped levels: four missions of growing grid size, authored by
// tools/drawline_levels.py. A level is its dot pairs, as cell indices (row x columns + column).
#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace scenes::drawline {

using LevelPairs = std::vector<std::pair<int, int>>;

struct MissionContent {
  int rows;
  int cols;
  std::span<const LevelPairs> levels;
};

extern const std::array<MissionContent, 4> kMissions;

}  // namespace scenes::drawline
