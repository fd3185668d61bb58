// The focus rules: where it starts, the order Tab reads the screen in, and where an arrow leads.
#include "platform/ui/focus_navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// A stop `size` wide and high centred on `c`.
FocusStop At(Vec2 c, Vec2 size = {100, 60}, int priority = 0, int id = 0) {
  return {{c - size * 0.5f, c + size * 0.5f}, priority, id};
}

TEST(FocusNavigation, StartsOnTheLikeliestThenTheLargestThenTheFirst) {
  struct Case {
    const char* what;
    std::vector<FocusStop> stops;
    int start;
  };
  const std::vector<Case> cases{
      {"nothing to focus", {}, -1},
      {"equal sizes: the first", {At({100, 600}), At({300, 600})}, 0},
      {"a hair larger does not count", {At({100, 600}), At({300, 600}, {104, 60})}, 0},
      {"a clearly larger one", {At({100, 600}), At({300, 400}, {300, 110})}, 1},
      {"a priority beats size", {At({100, 600}, {300, 110}), At({300, 400}, {50, 50}, 1)}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(StartingStop(c.stops), c.start) << c.what;
}

TEST(FocusNavigation, TabReadsRowsFromTheTopEachFromTheLeft) {
  // A row whose centres are a little off still reads as a row; a lower row comes after it.
  std::vector<FocusStop> stops{At({500, 300}, {100, 60}, 0, 4), At({300, 612}, {100, 60}, 0, 2),
                               At({100, 600}, {100, 60}, 0, 1), At({100, 300}, {100, 60}, 0, 3),
                               At({640, 700}, {100, 20}, 0, 0)};
  ToReadingOrder(stops);
  std::vector<int> ids;
  for (const FocusStop& s : stops) ids.push_back(s.id);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(FocusNavigation, AnArrowLeadsToTheNearestStopThatWay) {
  //  0 (200,600)   1 (500,600)   2 (1000,640)
  //  3 (200,300)                 4 (1000,300)
  const std::vector<FocusStop> stops{At({200, 600}), At({500, 600}), At({1000, 640}), At({200, 300}),
                                     At({1000, 300})};
  struct Case {
    int from;
    Vec2 direction;
    int to;
  };
  const Case cases[] = {
      {0, {1, 0}, 1},   // right: the neighbour, not the far one
      {1, {1, 0}, 2},   // a little higher is still to the right
      {0, {0, -1}, 3},  // down
      {1, {0, -1}, 3},  // down from between: the one less far aside
      {3, {1, 0}, 4},   // right along the lower row
      {0, {-1, 0}, 0},  // nothing to the left: stays
      {4, {0, 1}, 2},   // up
      {3, {0, 1}, 0},   // up, not the one far to the right
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StopInDirection(stops, c.from, c.direction), c.to)
        << "from " << c.from << " toward " << c.direction.x << "," << c.direction.y;
  }
}

}  // namespace
}  // namespace platform
