// The puzzle drawn by keys alone: the focus walks the cells, Enter on a dot puts the pen down, the arrows
// carry the line cell by cell to the partner dot with the focus at the pen's end, and Enter lifts an
// unfinished line.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui_focus.h"
#include "tests/minigames/drawline/drawline_fixture.h"

namespace GameDrawLine::test {
namespace {

class DrawLineKeys : public ::testing::Test {
 protected:
  int Focused() {
    const platform::GameObject* go = f.h.engine().System<platform::UiFocus>().focused();
    const GridCell* cell = go ? go->GetComponent<GridCell>() : nullptr;
    return cell ? cell->index : -1;
  }
  // One arrow towards the neighbouring cell `to`.
  void Step(int to) {
    const int from = Focused();
    f.h.PressKey(to == from + 1 ? "right" : to == from - 1 ? "left" : to < from ? "up" : "down");
  }
  void SteerTo(int cell) {
    const int columns = GameManager::numberOfColumns;
    for (int keys = 0; keys < 20 && Focused() != cell; ++keys) {
      const int at = Focused();
      ASSERT_GE(at, 0) << "the focus left the grid";
      const int dr = cell / columns - at / columns, dc = cell % columns - at % columns;
      f.h.PressKey(dc > 0 ? "right" : dc < 0 ? "left" : dr > 0 ? "down" : "up");
    }
    ASSERT_EQ(Focused(), cell);
  }
  void DrawByKeys(const std::vector<int>& path) {
    SteerTo(path.front());
    f.h.PressKey("return");
    f.h.Step();
    for (std::size_t k = 1; k < path.size(); ++k) {
      Step(path[k]);
      // The last cell of the level brings up its result, which takes the focus.
      if (f.manager().isRunning) {
        ASSERT_EQ(Focused(), path[k]);
      }
    }
  }

  DrawLineFixture f;
};

TEST_F(DrawLineKeys, TheArrowsCarryTheLineFromDotToDotAndEnterLiftsAnUnfinishedOne) {
  GameDrawLineData::Wantlevel_id = 1;
  ASSERT_TRUE(f.LoadPlay());
  f.h.StepSeconds(0.5);
  f.h.PressKey("tab");
  ASSERT_GE(Focused(), 0) << "the focus is on the grid";
  const Solution solution = f.SolutionOfCurrentLevel();
  ASSERT_FALSE(solution.empty());
  // Half a line, then Enter: lifted, it is gone as a lifted drag's is.
  const std::vector<int>& first = solution.front();
  ASSERT_GE(first.size(), 3u);
  DrawByKeys({first.begin(), first.begin() + 2});
  const int pair = f.cell(first.front()).gridLineIndex;
  EXPECT_EQ(f.line(pair).path.size(), 2u);
  // Whatever way the arrows go, a step the line cannot take (another pair's dot, off the grid) included,
  // the focus stays at the pen's end.
  for (const char* key : {"up", "right", "down", "left", "left"}) {
    f.h.PressKey(key);
    f.h.Step();
    ASSERT_FALSE(f.line(pair).path.empty());
    EXPECT_EQ(Focused(), f.line(pair).path.back()) << key;
  }
  f.h.PressKey("return");
  f.h.Step();
  EXPECT_TRUE(f.line(pair).path.empty());
  for (const auto& path : solution) {
    DrawByKeys(path);
    EXPECT_TRUE(f.line(f.cell(path.front()).gridLineIndex).completedLine) << "line from " << path.front();
  }
  EXPECT_FALSE(f.manager().isRunning) << "the level is solved";
}

}  // namespace
}  // namespace GameDrawLine::test
