// The numbers scenario scripts take: each shape's range and its words for a message, and the one parser of
// decimal numbers both targets have.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/checked_cast.h"

namespace platform {

struct NumberShape {
  char shape;
  bool whole;
  double min;
  double max;
  const char* what;
};

// The number shape of an argument shape character; null when it is not a number.
const NumberShape* NumberShapeOf(char shape);

// A decimal number, checked to its last character; hex, "inf" and "nan" are refused.
bool ParseNumber(std::string_view text, bool whole, double& out);

// The value of a number the check has passed.
double NumberOf(const std::string& word);

template <class T>
T WholeOf(const std::string& word) {
  return CheckedCast<T>(NumberOf(word)).value_or(T{});
}

}  // namespace platform
