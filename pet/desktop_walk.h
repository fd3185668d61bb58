// The pet's life on the desktop as plain rules: it walks along the bottom of the display it is on, turns at
// the display's edges, stops to stand, sit, look around or yawn, and falls asleep when left alone; picked up
// it hangs from the pointer, and let go in the air it falls back to the bottom. The state is where the pet's
// window is (its top-left, desktop pixels, y down); the behaviour moves the real window there.
#pragma once

#include <span>

#include "platform/core/desktop_window.h"

namespace desktop_walk {

enum class Activity { Walk, Stand, Sit, LookAround, Yawn, Sleep, Held, Fall };

// Desktop pixels a second.
inline constexpr float kWalkSpeed = 55;
// Desktop pixels a second, each second, while falling.
inline constexpr float kFallAcceleration = 2400;
// Seconds without a touch before the pet falls asleep; sooner when it is tired.
inline constexpr float kSleepAfter = 120;
inline constexpr float kTiredSleepAfter = 40;
// Seconds of a yawn; the other pauses and walks last a while that the rolls pick.
inline constexpr float kYawnSeconds = 1.8f;
inline constexpr float kLandSeconds = 0.8f;

struct WalkState {
  Activity activity = Activity::Fall;
  // The window's top-left.
  float x = 0;
  float y = 0;
  // +1 walking right, -1 left.
  int facing = 1;
  // Seconds the current walk or pause still lasts.
  float activityLeft = 0;
  // Seconds since the player last touched, carried or commanded the pet.
  float aloneFor = 0;
  float fallSpeed = 0;
};

struct Surroundings {
  std::span<const platform::DesktopRect> workAreas;
  // The window's size.
  int width = 0;
  int height = 0;
  // The pet's strength is low: it yawns more and sleeps sooner.
  bool tired = false;
};

// The work area the window stands over (by its bottom-centre), else the nearest one.
const platform::DesktopRect& AreaUnder(const WalkState& s, const Surroundings& around);
// The window's y when it stands on the bottom of `area`.
float FloorY(const platform::DesktopRect& area, int height);

// Advances `s` by `dt` seconds. `roll` and `roll2` are random in [0, 1): they pick the next activity and its
// length when one ends.
void Step(WalkState& s, const Surroundings& around, float dt, float roll, float roll2);

// The player touched the pet: it stops walking, wakes, and is no longer alone.
void Touched(WalkState& s);
// Picked up, and carried so its window's top-left is at (x, y).
void Pick(WalkState& s);
void CarryTo(WalkState& s, float x, float y);
// Let go: it falls from where it is.
void Drop(WalkState& s);
// Lies down to sleep now.
void Sleep(WalkState& s);

// True while the window moves or the pet is in the player's hand.
bool Moving(Activity a);

}  // namespace desktop_walk
