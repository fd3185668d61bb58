// Finds the events that a playhead passes over between two steps, for clips that play once, loop or
// ping-pong, forwards or backwards.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>

namespace platform {

enum class EventRepeat { Once, Loop, PingPong };

// Calls `fire(i)` in playing order for each event time `times[i]` (sorted, within [0, length]) on the stretch
// of the timeline from `from` to `to`; `from` itself counts only with `includeFrom` (a playhead that has just
// started). Returns false as soon as `fire` does, so a receiver that changes the player stops the walk. Times
// repeat every length (Loop) or every two lengths, mirrored in the second (PingPong).
template <class Fire>
bool FireEventsOnStretch(std::span<const float> times, float length, EventRepeat repeat, float from, float to,
                         bool includeFrom, Fire&& fire) {
  if (times.empty() || from == to) return true;
  const bool forward = to > from;
  auto onStretch = [&](float t) {
    if (t == from) return includeFrom;
    return forward ? (t > from && t <= to) : (t < from && t >= to);
  };
  const std::size_t n = times.size();
  if (repeat == EventRepeat::Once || !(length > 0)) {
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t i = forward ? k : n - 1 - k;
      if (onStretch(times[i]) && !fire(i)) return false;
    }
    return true;
  }
  const bool pingPong = repeat == EventRepeat::PingPong;
  const float period = pingPong ? 2 * length : length;
  // A huge step (a tiny clip, a long frame) fires the events of the last few cycles only.
  constexpr long kMaxCycles = 8;
  long first = static_cast<long>(std::floor((forward ? from : to) / period));
  long last = static_cast<long>(std::floor((forward ? to : from) / period));
  if (last - first > kMaxCycles) {
    if (forward) {
      first = last - kMaxCycles;
    } else {
      last = first + kMaxCycles;
    }
  }
  // Per cycle, in ascending order: the times as given, then (ping-pong) the mirrored ones going back.
  const std::size_t perCycle = pingPong ? 2 * n : n;
  for (long c = forward ? first : last; forward ? c <= last : c >= first; c += forward ? 1 : -1) {
    const float base = static_cast<float>(c) * period;
    for (std::size_t k = 0; k < perCycle; ++k) {
      const std::size_t j = forward ? k : perCycle - 1 - k;
      const std::size_t i = j < n ? j : 2 * n - 1 - j;
      float local = times[i];
      if (j >= n) {
        // The turn and the cycle's end coincide with a time of the forward half: fire those once.
        if (local >= length || local <= 0) continue;
        local = period - local;
      }
      if (onStretch(base + local) && !fire(i)) return false;
    }
  }
  return true;
}

}  // namespace platform
