// Floating-point to integer conversion without undefined behaviour: NaN, infinities and values outside the
// target type give nothing instead of whatever the hardware makes of them.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace platform {

// `value` truncated toward zero as a `To`, or nothing when it is not finite or does not fit.
template <std::integral To>
std::optional<To> CheckedCast(double value) {
  // Both bounds are exact in a double: the lowest is a power of two, and max + 1 is one too.
  constexpr double kLowest = static_cast<double>(std::numeric_limits<To>::lowest());
  constexpr double kPastMax = (static_cast<double>(std::numeric_limits<To>::max() / 2) + 1.0) * 2.0;
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = std::trunc(value);
  if (whole < kLowest || whole >= kPastMax) return std::nullopt;
  return static_cast<To>(whole);
}

}  // namespace platform
