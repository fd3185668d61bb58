// Which events a playhead passes between two steps, for each repeat mode and direction.
#include "platform/anim/event_track.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Runs FireEventsOnStretch over three fixed event times on a track of length 1 and returns the
// indices in the order they were reported. The positions are unwrapped and may lie beyond the
// length; the repeat mode maps them onto the track. includeFrom decides whether an event exactly
// at the starting position counts, and the callback's result decides whether the walk goes on.
std::vector<std::size_t> Fired(EventRepeat repeat, float from, float to, bool includeFrom) {
  const float times[] = {0.0f, 0.25f, 1.0f};
  std::vector<std::size_t> fired;
  FireEventsOnStretch(times, 1.0f, repeat, from, to, includeFrom, [&](std::size_t i) {
    fired.push_back(i);
    return true;
  });
  return fired;
}

TEST(EventTrack, FiresTheEventsOnTheStretchInPlayingOrder) {
  using V = std::vector<std::size_t>;
  struct Case {
    const char* what;
    EventRepeat repeat;
    float from, to;
    bool includeFrom;
    V expected;
  };
  // Ping-pong from 0.5 to 2.0 meets the end event once at the turn, then 0.25 at position 1.75 and
  // 0 at 2.0. A stretch of no length fires nothing, even with includeFrom set.
  const Case cases[] = {
      {"once from the start", EventRepeat::Once, 0, 0.5f, true, V{0, 1}},
      {"once, start already passed", EventRepeat::Once, 0, 0.5f, false, V{1}},
      {"once past the end", EventRepeat::Once, 0.5f, 3, false, V{2}},
      {"once backwards", EventRepeat::Once, 1, 0, true, V{2, 1, 0}},
      {"loop over a boundary", EventRepeat::Loop, 0.9f, 1.3f, false, V{2, 0, 1}},
      {"loop backwards", EventRepeat::Loop, 1.3f, 0.9f, false, V{1, 0, 2}},
      {"ping-pong turns at the end", EventRepeat::PingPong, 0.5f, 2.0f, false, V{2, 1, 0}},
      {"no movement", EventRepeat::Loop, 0.25f, 0.25f, true, V{}},
  };
  for (const Case& c : cases) EXPECT_EQ(Fired(c.repeat, c.from, c.to, c.includeFrom), c.expected) << c.what;
}

TEST(EventTrack, StopsWhenAReceiverSaysSo) {
  const float times[] = {0.1f, 0.2f, 0.3f};
  int calls = 0;
  // Five loops over three events would make 15 calls; the first false ends the walk and becomes
  // the result.
  EXPECT_FALSE(FireEventsOnStretch(times, 1.0f, EventRepeat::Loop, 0, 5, false, [&](std::size_t) {
    ++calls;
    return false;
  }));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
