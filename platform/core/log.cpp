// Keeps log lines in memory for tests and echoes them to stderr.
#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/printable.h"
#include "platform/core/reset_registry.h"

namespace platform {
namespace {

struct LogState {
  std::deque<LogLine> lines;
  std::uint64_t written = 0;
  bool echo = true;
};

// Built on first call, so a static initialiser in another source file can log before this file's
// own statics are set up.
LogState& State() {
  static LogState state;
  return state;
}

// Clear leaves `echo` alone, so a SetEcho(false) outlasts ResetAll.
const ResetHook kResetLog([] { Log::Clear(); });

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (s.echo) {
    // Lines may quote outside text; the terminal gets it escaped.
    const std::string shown = Printable(text);
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), shown.c_str());
  }
  // Dropping before adding keeps the size within the limit: with 20000 kept, the next write
  // removes the oldest and the size stays 20000, while `written` reaches 20001.
  if (s.lines.size() >= kMaxKept) s.lines.pop_front();
  // Kept unescaped, so Contains matches the text as the caller passed it.
  s.lines.push_back(LogLine{level, std::string(text)});
  ++s.written;
}

// The reference is to the live deque; a later Write or Clear changes it and invalidates iterators.
const std::deque<LogLine>& Log::Lines() {
  return State().lines;
}

bool Log::Contains(std::string_view text) {
  for (const LogLine& line : State().lines) {
    if (line.text == text) return true;
  }
  return false;
}

bool Log::Contains(LogLevel level, std::string_view text) {
  for (const LogLine& line : State().lines) {
    if (line.level == level && line.text == text) return true;
  }
  return false;
}

// Counts kept lines only, so dropped ones are missing.
std::size_t Log::Count(LogLevel level) {
  std::size_t n = 0;
  for (const LogLine& line : State().lines) n += line.level == level ? 1 : 0;
  return n;
}

std::uint64_t Log::Written() {
  return State().written;
}

void Log::Clear() {
  State().lines.clear();
  // Counts noted before a Clear become useless: Written() - n would wrap, being unsigned.
  State().written = 0;
}

void Log::SetEcho(bool echo) {
  State().echo = echo;
}

}  // namespace platform
