// A play scene of the draw-line puzzle driven by the pointer: cells by index, drags through cells, and the
// solver's paths for the level on screen.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "minigames/drawline/content/drawline_levels.h"
#include "minigames/drawline/game_draw_line_data.h"
#include "minigames/drawline/game_manager.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"
#include "tests/minigames/drawline/level_solver.h"

namespace GameDrawLine::test {

class DrawLineFixture {
 public:
  explicit DrawLineFixture(platform::testing::HarnessOptions options = {}) : h(std::move(options)) {}

  platform::testing::Harness h;

  bool LoadPlay() { return h.LoadScene(SceneNames::kGameDrawLine); }
  GameManager& manager() { return *h.FindObjectOfType<GameManager>(); }
  GridCell& cell(int index) { return *GameManager::gridCells[static_cast<std::size_t>(index)]; }
  Line& line(int pair) { return *GameManager::gridLines[static_cast<std::size_t>(pair)]; }

  platform::Vec2 ScreenOf(int index) {
    const platform::Vec3 s =
        platform::Camera::main(h.engine())->WorldToScreenPoint(cell(index).transform().position());
    return platform::Vec2(s.x, s.y);
  }

  // Presses on the first cell, moves through the others and lifts (unless `lift` is false).
  void Drag(const std::vector<int>& cells, bool lift = true) {
    h.PointerDown(ScreenOf(cells.front()));
    for (std::size_t k = 1; k < cells.size(); ++k) h.PointerMove(ScreenOf(cells[k]));
    if (lift) h.PointerUp(ScreenOf(cells.back()));
  }

  // The solver's paths for the level being played.
  Solution SolutionOfCurrentLevel() {
    const auto& mission =
        scenes::drawline::kMissions[static_cast<std::size_t>(GameDrawLineData::Current_Big_Level)];
    const auto solved = SolveFilling(mission.rows, mission.cols,
                                     mission.levels[static_cast<std::size_t>(manager().wantlevel_id - 1)]);
    EXPECT_TRUE(solved.has_value());
    return solved.value_or(Solution{});
  }

  void SolveCurrentLevel() {
    for (const auto& path : SolutionOfCurrentLevel()) Drag(path);
  }
};

}  // namespace GameDrawLine::test
