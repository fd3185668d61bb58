// The desktop walk's rules: turning at a display's edges, falling onto the bottom of the display it is over
// (a second display of another size and place included), carrying, and sleep when left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pet/desktop_walk.h"

namespace {

using desktop_walk::Activity;
using desktop_walk::WalkState;
using platform::DesktopRect;

constexpr int kWidth = 200;
constexpr int kHeight = 300;
// Two displays side by side: full HD, and a smaller one to its right, lower down, with a panel of 40 at the
// bottom.
const std::vector<DesktopRect> kTwoDisplays = {{0, 0, 1920, 1080}, {1920, 200, 1280, 984}};

desktop_walk::Surroundings Around(bool tired = false) {
  return {.workAreas = kTwoDisplays, .width = kWidth, .height = kHeight, .tired = tired};
}

// Steps `seconds` at 30 frames a second with rolls that keep the current walk going (no turn, longest walk).
void Walk(WalkState& s, float seconds, bool tired = false) {
  for (int i = 0; i < static_cast<int>(seconds * 30); ++i)
    desktop_walk::Step(s, Around(tired), 1.0f / 30, 0.99f, 0.99f);
}

TEST(DesktopWalk, TurnsAtEachEdgeOfTheDisplayItWalksOn) {
  struct Case {
    const char* name;
    float x;
    int facing;
    float expectX;
  };
  const Case cases[] = {
      {"left edge of the first", 10, -1, 0},
      {"right edge of the first", 1920 - kWidth - 10, 1, 1920 - kWidth},
      {"left edge of the second", 1930, -1, 1920},
      {"right edge of the second", 3200 - kWidth - 10, 1, 3200 - kWidth},
  };
  for (const Case& c : cases) {
    WalkState s;
    s.x = c.x;
    s.y = desktop_walk::FloorY(desktop_walk::AreaUnder(s, Around()), kHeight);
    s.activity = Activity::Walk;
    s.activityLeft = 100;
    s.facing = c.facing;
    Walk(s, 0.3f);
    EXPECT_EQ(s.facing, -c.facing) << c.name << ": it turned back";
    EXPECT_NEAR(s.x, c.expectX, 10) << c.name << ": at the edge";
    Walk(s, 1);
    EXPECT_GT(std::abs(s.x - c.expectX), 40) << c.name << ": and walks away from it";
  }
}

TEST(DesktopWalk, LetGoInTheAirItFallsOntoTheBottomOfTheDisplayBelow) {
  struct Case {
    const char* name;
    float x, y;
    float expectX, expectY;
  };
  const Case cases[] = {
      {"over the first", 600, 100, 600, 1080 - kHeight},
      {"over the second, lower and shorter", 2500, 300, 2500, 1184 - kHeight},
      {"half over the edge of the second", 3100, 300, 3200 - kWidth, 1184 - kHeight},
      {"above every display", 800, -900, 800, 1080 - kHeight},
  };
  for (const Case& c : cases) {
    WalkState s;
    desktop_walk::Pick(s);
    desktop_walk::CarryTo(s, c.x, c.y);
    Walk(s, 1);
    EXPECT_EQ(s.activity, Activity::Held) << c.name << ": held, it stays in the hand";
    EXPECT_FLOAT_EQ(s.y, c.y) << c.name;
    desktop_walk::Drop(s);
    Walk(s, 0.1f);
    EXPECT_EQ(s.activity, Activity::Fall) << c.name;
    for (int i = 0; i < 90 && s.activity == Activity::Fall; ++i) Walk(s, 1.0f / 30);
    EXPECT_FLOAT_EQ(s.x, c.expectX) << c.name;
    EXPECT_FLOAT_EQ(s.y, c.expectY) << c.name;
    EXPECT_FALSE(desktop_walk::Moving(s.activity)) << c.name << ": landed";
  }
}

TEST(DesktopWalk, LeftAloneItFallsAsleepSoonerWhenTiredAndATouchWakesIt) {
  for (const bool tired : {false, true}) {
    const float after = tired ? desktop_walk::kTiredSleepAfter : desktop_walk::kSleepAfter;
    WalkState s;
    s.x = 500;
    s.y = 1080 - kHeight;
    s.activity = Activity::Stand;
    Walk(s, after - 1, tired);
    EXPECT_NE(s.activity, Activity::Sleep) << (tired ? "tired" : "rested");
    Walk(s, 2, tired);
    EXPECT_EQ(s.activity, Activity::Sleep) << (tired ? "tired" : "rested");
    const float x = s.x;
    Walk(s, 30, tired);
    EXPECT_EQ(s.activity, Activity::Sleep) << "it sleeps on";
    EXPECT_FLOAT_EQ(s.x, x) << "without walking";
    desktop_walk::Touched(s);
    EXPECT_NE(s.activity, Activity::Sleep);
    EXPECT_FLOAT_EQ(s.aloneFor, 0);
  }
}

TEST(DesktopWalk, PausesTakeTurnsWithWalksAndATouchStopsAWalk) {
  WalkState s;
  s.x = 500;
  s.y = 1080 - kHeight;
  s.activity = Activity::Walk;
  s.activityLeft = 0.5f;
  // Rolls across [0, 1): every kind of pause comes up, and walking again after each.
  bool seen[8] = {};
  for (int i = 0; i < 40 * 30; ++i) {
    const float roll = static_cast<float>(i % 97) / 97;
    desktop_walk::Step(s, Around(), 1.0f / 30, roll, 0.0f);
    seen[static_cast<int>(s.activity)] = true;
    s.aloneFor = 0;
  }
  for (const Activity a :
       {Activity::Walk, Activity::Stand, Activity::Sit, Activity::LookAround, Activity::Yawn})
    EXPECT_TRUE(seen[static_cast<int>(a)]) << static_cast<int>(a);
  s.activity = Activity::Walk;
  desktop_walk::Touched(s);
  EXPECT_EQ(s.activity, Activity::Stand);
}

TEST(DesktopWalk, StandingBelowItsFloorItStepsUpOntoIt) {
  // The panel grew under the pet: it stands on the new bottom at once rather than inside the panel.
  WalkState s;
  s.x = 2500;
  s.y = 1184 - kHeight + 30;
  s.activity = Activity::Stand;
  Walk(s, 0.1f);
  EXPECT_FLOAT_EQ(s.y, 1184 - kHeight);
}

}  // namespace
