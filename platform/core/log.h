// The engine's log: levelled lines written to stderr and kept in memory so tests can read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // The kept lines, oldest first; at most kMaxKept of them.
  static const std::deque<LogLine>& Lines();
  // True when some kept line equals `text` exactly (any level).
  static bool Contains(std::string_view text);
  static bool Contains(LogLevel level, std::string_view text);
  static std::size_t Count(LogLevel level);
  // Lines written since the last Clear, counting those no longer kept: a reader that noted n earlier finds
  // the Written() - n lines written since at the end of Lines(), when they are no more than kMaxKept.
  static std::uint64_t Written();
  static void Clear();
  // Whether lines are also written to stderr (on by default).
  static void SetEcho(bool echo);

  static constexpr std::size_t kMaxKept = 20000;
};

const char* LogLevelName(LogLevel level);

}  // namespace platform
