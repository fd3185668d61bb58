// The controller: the grid's layout, the drawing rules, level completion and the countdown.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/drawline/game_draw_line_data.h"
#include "minigames/drawline/play_flow.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_progress_bar.h"
#include "tests/minigames/drawline/drawline_fixture.h"

namespace GameDrawLine {
namespace {

using test::DrawLineFixture;

// Drives the real play scene with pointer drags given as cell indices, then reads back the grid,
// the lines and the static counters. Cells are numbered row by row from 0, so on a 5-column grid a
// step down adds 5 to the index. Lines are numbered by pair in level order, which makes line(0)
// red and line(3) yellow in the first level. LoadPlay has to succeed before a cell or line is
// asked for, because the fixture indexes GameManager's containers directly.
TEST(DrawLineController, CellCentresSplitTheGridAreaIntoEqualCells) {
  struct Case {
    int rows, cols;
    platform::Vec2 area;
    int index;
    platform::Vec2 offset;  // from the top pivot
  };
  // Width is split by columns and height by rows, and a centre lies half a cell in from the pivot.
  // For 4 x 6 over 12 x 8 a cell is 2 x 2, so index 23 (row 3, column 5) sits at 5 * 2 + 1 = 11
  // across and 7 down.
  const Case cases[] = {
      {5, 5, {10, 10}, 0, {1, -1}},
      {5, 5, {10, 10}, 24, {9, -9}},
      {4, 6, {12, 8}, 0, {1, -1}},
      {4, 6, {12, 8}, 23, {11, -7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    DrawLineFixture f;
    ASSERT_TRUE(f.LoadPlay());
    GameManager& m = f.manager();
    const platform::Vec3 top = m.gridTopPivotTransform->position();
    // The loaded level has already built a 5 x 5 grid, so these sizes must be replaced before
    // BuildTheGrid runs again.
    GameManager::numberOfRows = c.rows;
    GameManager::numberOfColumns = c.cols;
    m.gridSize = c.area;
    m.BuildTheGrid();
    // Old cells must be gone after a rebuild: appending 24 cells to the first 25 would give 49.
    ASSERT_EQ(GameManager::gridCells.size(), static_cast<std::size_t>(c.rows * c.cols));
    const platform::Vec3 at = f.cell(c.index).transform().position();
    EXPECT_FLOAT_EQ(at.x, top.x + c.offset.x);
    EXPECT_FLOAT_EQ(at.y, top.y + c.offset.y);
    EXPECT_EQ(f.cell(c.index).gameObject().name, "GridCell-" + std::to_string(c.index + 1));
  }
}

// Level 1 of mission 1 (5 x 5): red 16-7, blue 8-1, green 0-20, yellow 21-18.
TEST(DrawLineController, ADragOntoAnotherPairsDotStopsBeforeItAndErasesThatPairsLine) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  f.Drag({16, 11, 6, 7});
  ASSERT_TRUE(f.line(0).completedLine);
  // Green from 0 to 5 and 6 (red's line), then onto red's dot 7.
  f.Drag({0, 5, 6, 7}, false);
  EXPECT_TRUE(f.line(0).path.empty()) << "red's line through its dot is erased";
  EXPECT_EQ(f.line(2).path, (std::vector<int>{0, 5, 6}));
  // Cell 7 ends up free for two reasons: erasing red released it, and green was never allowed onto
  // it.
  EXPECT_FALSE(f.cell(7).currentlyUsed);
}

TEST(DrawLineController, CrossingAFinishedLineErasesItAndTheDragGoesOn) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  f.Drag({16, 11, 12, 7});
  ASSERT_TRUE(f.line(0).completedLine);
  f.Drag({21, 22, 17, 12, 13, 18});
  EXPECT_TRUE(f.line(0).path.empty());
  EXPECT_FALSE(f.line(0).completedLine);
  EXPECT_TRUE(f.line(3).completedLine);
  EXPECT_EQ(f.line(3).path, (std::vector<int>{21, 22, 17, 12, 13, 18}));
  EXPECT_EQ(f.cell(12).gridLineIndex, 3);
}

TEST(DrawLineController, DraggingBackShortensTheLineAndLiftingShortErasesIt) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  // Stepping back onto a cell already in the path cuts everything after it: 0, 5, 10, 15 becomes
  // 0, 5, 10 and then 0, 5. The pointer stays down, as lifting here would erase the line.
  f.Drag({0, 5, 10, 15, 10, 5}, false);
  EXPECT_EQ(f.line(2).path, (std::vector<int>{0, 5}));
  EXPECT_EQ(f.line(2).linePieces.size(), 1u);
  EXPECT_FALSE(f.cell(10).currentlyUsed);
  f.h.PointerMove(f.ScreenOf(10));
  f.h.PointerMove(f.ScreenOf(15));
  f.h.PointerUp(f.ScreenOf(15));
  EXPECT_TRUE(f.line(2).path.empty()) << "one cell short of 20";
  EXPECT_FALSE(f.cell(0).currentlyUsed);
}

TEST(DrawLineController, TappingAFinishedLineErasesIt) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  // Its first dot, a cell along it and its last dot.
  for (int tapped : {0, 10, 20}) {
    f.Drag({0, 5, 10, 15, 20});
    ASSERT_TRUE(f.line(2).completedLine);
    f.h.Tap(f.ScreenOf(tapped));
    EXPECT_TRUE(f.line(2).path.empty()) << tapped;
  }
}

TEST(DrawLineController, FinishingTheLastLevelOfAMissionMovesToTheNextMissionAndPaysItsCoin) {
  DrawLineFixture f;
  // Set before loading, since the scene picks its level from it.
  GameDrawLineData::Wantlevel_id = 3;
  ASSERT_TRUE(f.LoadPlay());
  // As if the first mission had three levels.
  GameDrawLineData::Current_Big_Level_Count = 3;
  f.SolveCurrentLevel();
  EXPECT_FALSE(f.manager().isRunning);
  // Level 3 of 3 wraps back to 1 while the zero-based mission index goes from 0 to 1.
  EXPECT_EQ(GameDrawLineData::Wantlevel_id, 1);
  EXPECT_EQ(GameDrawLineData::Current_Big_Level, 1);
  EXPECT_EQ(GameDrawLineData::Current_Coin, 1);
  EXPECT_EQ(GameDrawLineData::Current_Cup, 1);
  EXPECT_EQ(f.h.prefs().GetInt("GameDrawLineCup", 0), 1);
  f.h.StepSeconds(2.5);
  EXPECT_EQ(GameManager::numberOfRows, 6) << "the next level is the second mission's first";
}

// A drag as the player sees it: one move counted, the marker in the pair's colour under the finger until it
// lifts, the line from the dot through every cell passed, each taking the pair's colour.
TEST(DrawLineController, ADragCountsAMoveCarriesTheMarkerAndColoursTheCellsItPasses) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  std::vector<int> path = f.SolutionOfCurrentLevel().front();
  ASSERT_GT(path.size(), 2u);
  path.pop_back();  // short of the partner dot: the drag goes on
  const int pair = f.cell(path.front()).elementPairIndex;
  f.Drag(path, false);
  EXPECT_EQ(f.h.TextOf("Moves"), "Moves : 1");
  const platform::GameObject* marker = f.h.Find("DraggingElement");
  ASSERT_TRUE(marker);
  const platform::Vec3 last = f.cell(path.back()).transform().position();
  EXPECT_NEAR(marker->transform().position().x, last.x, 0.05f);
  EXPECT_NEAR(marker->transform().position().y, last.y, 0.05f);
  // In the colour of the pair it draws.
  const platform::Color dot = f.cell(path.front()).topBackgroundColor;
  const platform::Color tint = marker->GetComponent<platform::MeshRenderer>()
                                   ? marker->GetComponent<platform::MeshRenderer>()->material().color()
                                   : marker->GetComponent<platform::SpriteRenderer>()->color;
  EXPECT_NEAR(tint.r, dot.r, 1e-3f);
  EXPECT_NEAR(tint.g, dot.g, 1e-3f);
  EXPECT_NEAR(tint.b, dot.b, 1e-3f);
  EXPECT_EQ(f.line(pair).points.size(), path.size());
  for (int index : path) EXPECT_EQ(f.cell(index).topBackgroundColor, f.cell(path.front()).topBackgroundColor);
  f.h.PointerUp(f.ScreenOf(path.back()));
  f.h.Step();
  EXPECT_FALSE(f.h.Find("DraggingElement"));
}

// The level's clock counts the second it is in from the level's start; the cups and coins won so far and the
// best cups stored (none on a fresh install) are shown in play and on the game-over panel.
TEST(DrawLineController, TheLevelsClockRunsAndTheCupsAndCoinsAreShown) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  EXPECT_EQ(f.h.TextOf("BestCups"), "0");
  f.h.prefs().SetInt("GameDrawLineCup", 5);
  GameDrawLineData::Current_Cup = 2;
  GameDrawLineData::Current_Coin = 3;
  ASSERT_TRUE(f.LoadPlay());
  f.h.StepSeconds(3.2);
  EXPECT_EQ(f.h.TextOf("Time"), "Time : 4");
  EXPECT_EQ(f.h.TextOf("Cups"), "2");
  EXPECT_EQ(f.h.TextOf("BestCups"), "5");
  EXPECT_EQ(f.h.TextOf("OverCups"), "2");
  EXPECT_EQ(f.h.TextOf("OverBest"), "5");
  EXPECT_EQ(f.h.TextOf("OverCoins"), "3");
}

TEST(DrawLineController, TheCountdownStepsOncePerWholeSecondAndHoldsWhileTheExitIsAsked) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  GameManager& m = f.manager();
  ASSERT_FLOAT_EQ(m.time_count, 20);
  int frames = 0;
  while (m.current_time == 20 && frames < 100) {
    f.h.Step(1);
    ++frames;
  }
  EXPECT_FLOAT_EQ(m.progress->value(), 0.95f);
  f.h.PressKey("escape");
  ASSERT_FALSE(m.is_rune);
  f.h.StepSeconds(5);
  EXPECT_FLOAT_EQ(m.current_time, 19) << "held while the confirmation is open";
  PlayFlow::instance->ButtonNo();
  int steps = 1;
  float last = m.current_time;
  double seconds = 0;
  while (m.isRunning && seconds < 60) {
    f.h.Step(1);
    seconds += 1.0 / 30;
    if (m.current_time != last) {
      ++steps;
      last = m.current_time;
    }
  }
  EXPECT_EQ(steps, 20);
  EXPECT_GT(seconds, 19.0);
  EXPECT_TRUE(f.h.Find("GameOverPanel")->activeSelf());
}

}  // namespace
}  // namespace GameDrawLine
