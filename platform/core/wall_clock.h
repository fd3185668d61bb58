// The local wall clock (date and time of day), behind a seam that tests can set.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;   // 0-23
  int minute = 0;
  int second = 0;
};

class WallClock {
 public:
  static LocalDateTime Now();
  // Replaces the clock (tests); an empty function restores the system's local time.
  static void SetSource(std::function<LocalDateTime()> source);
};

// "YYYYMMDD-HHMMSS": a moment in a file name, sorting as time does.
std::string FileStamp(const LocalDateTime& t);

}  // namespace platform
