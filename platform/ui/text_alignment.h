// Where a label's or text's lines sit inside its rectangle.
#pragma once

#include <cstdint>

namespace platform {

enum class TextAlignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

}  // namespace platform
