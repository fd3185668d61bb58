// A solver for draw-line levels: finds paths for every pair that together fill the whole grid.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace GameDrawLine::test {

using Pairs = std::vector<std::pair<int, int>>;
// One path per pair, from its first dot to its second, as cell indices.
using Solution = std::vector<std::vector<int>>;

// Nothing when no filling solution exists (or `nodeLimit` search steps were not enough).
std::optional<Solution> SolveFilling(int rows, int cols, const Pairs& pairs, long nodeLimit = 50'000'000);

}  // namespace GameDrawLine::test
