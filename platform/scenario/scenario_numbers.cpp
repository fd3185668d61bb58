// Number shapes and their ranges: out of range, not finite or not a number is a malformed line, so nothing
// later has to guard against NaN, infinities or a cast that does not fit.
#include "platform/scenario/scenario_numbers.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

// One command runs at most a day of game time: at the headless frame time, that many frames.
constexpr double kMaxSeconds = 24 * 60 * 60;
constexpr double kMaxFrames = kMaxSeconds * 30;
// Pointer positions may leave the screen (a drag past its edge), but not by more than this; world
// positions and distances are held to the same.
constexpr double kMaxCoordinate = 100000;

constexpr NumberShape kNumbers[] = {
    {'F', true, 0, kMaxFrames, "a whole number of frames from 0 to 2592000 (a day at 30 frames a second)"},
    {'S', false, 0, kMaxSeconds, "a number of seconds from 0 to 86400 (a day)"},
    {'x', false, -kMaxCoordinate, kMaxCoordinate, "a screen coordinate from -100000 to 100000"},
    {'u', true, 0, 4294967295.0, "a whole number from 0 to 4294967295"},
    {'c', true, 0, 2147483647.0, "a whole number from 0 to 2147483647"},
    {'n', false, -100, 100, "a number of notches from -100 to 100"},
    {'p', false, -kMaxCoordinate, kMaxCoordinate, "a world coordinate from -100000 to 100000"},
    {'t', false, 0, kMaxCoordinate, "a distance from 0 to 100000"},
    {'T', false, 0, 100, "a time scale from 0 to 100"},
    {'v', false, 0, 1, "a volume from 0 to 1"},
};

}  // namespace

const NumberShape* NumberShapeOf(char shape) {
  for (const NumberShape& n : kNumbers) {
    if (n.shape == shape) return &n;
  }
  return nullptr;
}

// Whole numbers with from_chars, others with strtod (the one both targets have for floating point: the web
// target's library has no floating-point from_chars).
bool ParseNumber(std::string_view s, bool whole, double& out) {
  if (s.empty() || s.size() > 64) return false;
  if (whole) {
    long long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) return false;
    out = static_cast<double>(value);
    return true;
  }
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != '.' && c != 'e' &&
        c != 'E')
      return false;
  }
  const std::string text(s);
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

double NumberOf(const std::string& word) {
  double n = 0;
  ParseNumber(word, false, n);
  return n;
}

}  // namespace platform
