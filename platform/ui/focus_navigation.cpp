// Focus movement rules.
#include "platform/ui/focus_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Sorts and searches focus stops by their rectangles and priorities, keeping no state between
// calls. ToReadingOrder moves the stops themselves, so an index from StartingStop or
// StopInDirection holds only for the order it was computed in. A stop's id travels with it through
// the sort.
float Area(const UiRect& r) {
  const Vec2 s = r.size();
  return s.x * s.y;
}

}  // namespace

void ToReadingOrder(std::span<FocusStop> stops) {
  const auto higher = [](const FocusStop& a, const FocusStop& b) {
    const Vec2 ca = a.rect.center(), cb = b.rect.center();
    return ca.y != cb.y ? ca.y > cb.y : ca.x < cb.x;
  };
  const auto lefter = [](const FocusStop& a, const FocusStop& b) {
    return a.rect.center().x < b.rect.center().x;
  };
  std::sort(stops.begin(), stops.end(), higher);
  for (std::size_t row = 0; row < stops.size();) {
    // The row is measured from its highest stop, not from the last one that joined, so small steps
    // down cannot chain into one long row. With top at 500, a stop 80 high centred at 470 joins,
    // since 30 <= 40.
    const float top = stops[row].rect.center().y;
    std::size_t end = row + 1;
    while (end < stops.size() && top - stops[end].rect.center().y <= 0.5f * stops[end].rect.size().y) ++end;
    std::sort(stops.begin() + static_cast<std::ptrdiff_t>(row),
              stops.begin() + static_cast<std::ptrdiff_t>(end), lefter);
    row = end;
  }
}

int StartingStop(std::span<const FocusStop> stops) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
    if (best < 0) {
      best = i;
      continue;
    }
    const FocusStop& s = stops[static_cast<std::size_t>(i)];
    const FocusStop& b = stops[static_cast<std::size_t>(best)];
    if (s.priority != b.priority) {
      if (s.priority > b.priority) best = i;
      continue;
    }
    // An area of 10000 gives way only to one above 11000, so near-equal stops keep the earlier
    // one.
    if (Area(s.rect) > Area(b.rect) * 1.1f) best = i;
  }
  return best;
}

int StopInDirection(std::span<const FocusStop> stops, int from, Vec2 direction) {
  if (from < 0 || from >= static_cast<int>(stops.size())) return from;
  const Vec2 origin = stops[static_cast<std::size_t>(from)].rect.center();
  const Vec2 side(-direction.y, direction.x);
  int best = from;
  float bestCost = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
    if (i == from) continue;
    const Vec2 d = stops[static_cast<std::size_t>(i)].rect.center() - origin;
    const float ahead = d.x * direction.x + d.y * direction.y;
    const float sideways = std::abs(d.x * side.x + d.y * side.y);
    // Ahead at all, and more ahead than aside: a button up and far to the right is not "up".
    if (ahead <= 0.5f || sideways > ahead * 2) continue;
    // Going up, a stop 100 ahead and 30 aside costs 160 and loses to one straight ahead at 150.
    const float cost = ahead + 2 * sideways;
    if (cost < bestCost) {
      bestCost = cost;
      best = i;
    }
  }
  return best;
}

}  // namespace platform
