// Every shipped level can be solved filling the grid, and none is trivial.
#include <gtest/gtest.h>

#include <set>

#include "minigames/drawline/content/drawline_levels.h"
#include "tests/minigames/drawline/level_solver.h"

namespace GameDrawLine {
namespace {

using scenes::drawline::kMissions;

TEST(DrawLineShippedLevels, FourMissionsGrowInSizeWithAtLeastTwelveLevelsEach) {
  int previous = 0;
  for (const auto& mission : kMissions) {
    // The cell count must rise strictly, and starting from 0 makes the first mission's grid
    // non-empty: after 5x5 (25), 5x6 (30) passes and another 5x5 fails.
    EXPECT_GT(mission.rows * mission.cols, previous);
    previous = mission.rows * mission.cols;
    EXPECT_GE(mission.levels.size(), 12u);
  }
}

TEST(DrawLineShippedLevels, EveryLevelHasAFillingSolutionAndIsNotTrivial) {
  for (std::size_t m = 0; m < kMissions.size(); ++m) {
    const auto& mission = kMissions[m];
    for (std::size_t n = 0; n < mission.levels.size(); ++n) {
      SCOPED_TRACE("mission " + std::to_string(m + 1) + " level " + std::to_string(n + 1));
      const auto& pairs = mission.levels[n];
      ASSERT_GT(pairs.size(), 1u);
      std::set<int> dots;
      for (const auto& [a, b] : pairs) {
        ASSERT_GE(a, 0);
        ASSERT_LT(b, mission.rows * mission.cols);
        // `insert` reports false for a cell already taken, whether by another pair or by the other
        // end of this one.
        EXPECT_TRUE(dots.insert(a).second && dots.insert(b).second) << "a cell holds two dots";
        // Cells are numbered row by row, so this adds the steps between rows and between columns.
        // With 5 columns, cell 4 ends row 0 and cell 5 starts row 1: distance 5, not 1.
        const int distance =
            std::abs(a / mission.cols - b / mission.cols) + std::abs(a % mission.cols - b % mission.cols);
        EXPECT_GT(distance, 1) << "pair " << a << "-" << b << " starts joined";
      }
      const auto solution = test::SolveFilling(mission.rows, mission.cols, pairs);
      ASSERT_TRUE(solution.has_value());
      std::set<int> covered;
      // The set counts a cell once however many paths name it, so its size is the number of
      // different cells filled.
      for (const auto& path : *solution) covered.insert(path.begin(), path.end());
      EXPECT_EQ(static_cast<int>(covered.size()), mission.rows * mission.cols);
    }
  }
}

}  // namespace
}  // namespace GameDrawLine
