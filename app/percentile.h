// Order statistics of frame times, for the figures the desktop prints and the page reports.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace app {

// The value at `fraction` of the way from the smallest (0) to the largest (1); 0 when there are none.
inline double Percentile(std::vector<float> values, double fraction) {
  if (values.empty()) return 0;
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
  return values[index];
}

}  // namespace app
