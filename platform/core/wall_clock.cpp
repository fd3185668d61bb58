// Local time from the C library unless a test set its own source.
#include "platform/core/wall_clock.h"

#include <cstdio>
#include <ctime>

#include "platform/core/reset_registry.h"

namespace platform {
namespace {

std::function<LocalDateTime()>& Source() {
  static std::function<LocalDateTime()> source;
  return source;
}

const ResetHook kResetClock([] { Source() = nullptr; });

}  // namespace

LocalDateTime WallClock::Now() {
  if (Source()) return Source()();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour,        local.tm_min,     local.tm_sec};
}

void WallClock::SetSource(std::function<LocalDateTime()> source) {
  Source() = std::move(source);
}

std::string FileStamp(const LocalDateTime& t) {
  // Room for any int in each field.
  char text[80];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

}  // namespace platform
