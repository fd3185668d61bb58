// The corner search's working storage, kept between searches so that a path made mid-play allocates
// nothing once the search has seen its largest graph.
#pragma once

#include <vector>

#include "platform/math/types.h"

namespace platform::nav {

struct PathSearch {
  std::vector<Vec3> nodes;
  std::vector<float> cost;
  std::vector<int> previous;
  std::vector<char> done;
};

}  // namespace platform::nav
