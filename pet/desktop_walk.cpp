// The desktop walk's rules.
#include "pet/desktop_walk.h"

#include <algorithm>
#include <cmath>

namespace desktop_walk {
namespace {

// A pause of 2..5 s, a walk of 3..9 s.
constexpr float kPauseMin = 2, kPauseSpread = 3;
constexpr float kWalkMin = 3, kWalkSpread = 6;
// A pause is a yawn this often (more when tired), else standing, sitting or looking around in turn.
constexpr float kYawnShare = 0.15f;
constexpr float kTiredYawnShare = 0.4f;
// Walks that start the other way.
constexpr float kTurnShare = 0.35f;

void StartWalk(WalkState& s, float roll, float roll2) {
  s.activity = Activity::Walk;
  s.activityLeft = kWalkMin + kWalkSpread * roll2;
  if (roll < kTurnShare) s.facing = -s.facing;
}

void StartPause(WalkState& s, bool tired, float roll, float roll2) {
  const float yawn = tired ? kTiredYawnShare : kYawnShare;
  if (roll < yawn) {
    s.activity = Activity::Yawn;
    s.activityLeft = kYawnSeconds;
    return;
  }
  const float rest = (roll - yawn) / (1 - yawn);
  s.activity = rest < 1.0f / 3 ? Activity::Stand : rest < 2.0f / 3 ? Activity::Sit : Activity::LookAround;
  s.activityLeft = kPauseMin + kPauseSpread * roll2;
}

// Keeps the window inside the area across, turning a walk that reaches an edge.
void KeepAcross(WalkState& s, const platform::DesktopRect& area, int width) {
  const float left = static_cast<float>(area.x);
  const float right = std::max(left, static_cast<float>(area.right() - width));
  if (s.x <= left) {
    s.x = left;
    if (s.activity == Activity::Walk) s.facing = 1;
  } else if (s.x >= right) {
    s.x = right;
    if (s.activity == Activity::Walk) s.facing = -1;
  }
}

}  // namespace

const platform::DesktopRect& AreaUnder(const WalkState& s, const Surroundings& around) {
  static const platform::DesktopRect kNone{};
  if (around.workAreas.empty()) return kNone;
  const platform::Vec2 foot(s.x + static_cast<float>(around.width) / 2,
                            s.y + static_cast<float>(around.height));
  const platform::DesktopRect* best = &around.workAreas.front();
  float bestDistance = -1;
  for (const platform::DesktopRect& area : around.workAreas) {
    // Inside counts with its bottom edge, where the pet stands.
    const float dx =
        std::max({static_cast<float>(area.x) - foot.x, 0.0f, foot.x - static_cast<float>(area.right())});
    const float dy =
        std::max({static_cast<float>(area.y) - foot.y, 0.0f, foot.y - static_cast<float>(area.bottom())});
    const float d = dx * dx + dy * dy;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = &area;
    }
  }
  return *best;
}

float FloorY(const platform::DesktopRect& area, int height) {
  return static_cast<float>(area.bottom() - height);
}

bool Moving(Activity a) {
  return a == Activity::Walk || a == Activity::Held || a == Activity::Fall;
}

void Step(WalkState& s, const Surroundings& around, float dt, float roll, float roll2) {
  if (s.activity == Activity::Held) return;
  const platform::DesktopRect& area = AreaUnder(s, around);
  const float floor = FloorY(area, around.height);
  s.aloneFor += dt;

  if (s.activity == Activity::Fall) {
    s.fallSpeed += kFallAcceleration * dt;
    s.y += s.fallSpeed * dt;
    KeepAcross(s, area, around.width);
    if (s.y >= floor) {
      s.y = floor;
      s.fallSpeed = 0;
      s.activity = Activity::Stand;
      s.activityLeft = kLandSeconds;
    }
    return;
  }
  // Off its floor (the panel moved, the display changed, a restart put it elsewhere): down it goes, or up
  // onto the bottom at once when it would stand inside a panel.
  if (s.y < floor - 0.5f) {
    s.activity = Activity::Fall;
    s.fallSpeed = 0;
    return;
  }
  s.y = floor;

  const float sleepAfter = around.tired ? kTiredSleepAfter : kSleepAfter;
  if (s.activity != Activity::Sleep && s.aloneFor >= sleepAfter) {
    s.activity = Activity::Sleep;
    return;
  }
  if (s.activity == Activity::Sleep) return;

  if (s.activity == Activity::Walk) s.x += static_cast<float>(s.facing) * kWalkSpeed * dt;
  KeepAcross(s, area, around.width);
  s.activityLeft -= dt;
  if (s.activityLeft > 0) return;
  if (s.activity == Activity::Walk) {
    StartPause(s, around.tired, roll, roll2);
  } else {
    StartWalk(s, roll, roll2);
  }
}

void Touched(WalkState& s) {
  s.aloneFor = 0;
  // It stops to see who it is, and wakes.
  if (s.activity == Activity::Walk || s.activity == Activity::Sleep) {
    s.activity = Activity::Stand;
    s.activityLeft = kPauseMin;
  }
}

void Pick(WalkState& s) {
  Touched(s);
  s.activity = Activity::Held;
  s.fallSpeed = 0;
}

void CarryTo(WalkState& s, float x, float y) {
  s.x = x;
  s.y = y;
}

void Drop(WalkState& s) {
  s.activity = Activity::Fall;
  s.fallSpeed = 0;
}

void Sleep(WalkState& s) {
  if (s.activity == Activity::Held || s.activity == Activity::Fall) return;
  s.activity = Activity::Sleep;
}

}  // namespace desktop_walk
