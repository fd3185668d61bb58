// Counting the warnings in the log, for tests that expect exactly one per damaged value.
#pragma once

#include "platform/core/log.h"

namespace minigames_test {

inline int Warnings() {
  int n = 0;
  for (const platform::LogLine& line : platform::Log::Lines()) n += line.level == platform::LogLevel::Warning;
  return n;
}

}  // namespace minigames_test
