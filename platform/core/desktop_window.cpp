// The window on the desktop.
#include "platform/core/desktop_window.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/core/engine.h"

namespace platform {
namespace {

// Headless: one display of full HD with nothing taken off it.
constexpr DesktopRect kHeadlessDisplay{0, 0, 1920, 1080};

// Squared distance from the point to the rectangle, 0 inside or on an edge. On each axis at most
// one difference is positive: for x from 0 to 1920, a point at 2000 gives 80.
float DistanceSquared(const DesktopRect& r, Vec2 p) {
  const float dx = std::max({static_cast<float>(r.x) - p.x, 0.0f, p.x - static_cast<float>(r.right())});
  const float dy = std::max({static_cast<float>(r.y) - p.y, 0.0f, p.y - static_cast<float>(r.bottom())});
  return dx * dx + dy * dy;
}

}  // namespace

DesktopWindow& DesktopWindow::Of(Engine& engine) {
  return engine.System<DesktopWindow>();
}

DesktopWindow::DesktopWindow(Engine& engine) : workAreas{kHeadlessDisplay} {
  frame.width = engine.screen.width;
  frame.height = engine.screen.height;
}

void DesktopWindow::RequestPetWindow(int width, int height) {
  wantsPetWindow_ = true;
  // A new size does not set `moved_`, so TakeMove reports position changes only.
  frame.width = width;
  frame.height = height;
}

void DesktopWindow::MoveTo(int x, int y) {
  // Moving to the current position raises no new move, but one not yet taken stays pending.
  if (frame.x == x && frame.y == y) return;
  frame.x = x;
  frame.y = y;
  moved_ = true;
}

bool DesktopWindow::TakeMove() {
  return std::exchange(moved_, false);
}

Vec2 DesktopWindow::ScreenToDesktop(Vec2 screenPoint, Vec2 screenSize) const {
  // An empty screen size falls back to scale 1 instead of dividing by zero.
  const float sx = screenSize.x > 0 ? static_cast<float>(frame.width) / screenSize.x : 1.0f;
  const float sy = screenSize.y > 0 ? static_cast<float>(frame.height) / screenSize.y : 1.0f;
  // Flips y before scaling: with a 640x360 screen in a 1280x720 frame, point (10, 350) lands 20
  // right of and 20 below the frame's corner.
  return Vec2(static_cast<float>(frame.x) + screenPoint.x * sx,
              static_cast<float>(frame.y) + (screenSize.y - screenPoint.y) * sy);
}

const DesktopRect& DesktopWindow::AreaAt(Vec2 desktopPoint) const {
  if (workAreas.empty()) return kHeadlessDisplay;
  const DesktopRect* best = &workAreas.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (const DesktopRect& area : workAreas) {
    const float d = DistanceSquared(area, desktopPoint);
    // Strictly less, so on a tie, such as a shared edge, the earlier area wins.
    if (d < bestDistance) {
      bestDistance = d;
      best = &area;
    }
  }
  // The reference points into `workAreas`, so it must not outlive a change to that vector.
  return *best;
}

}  // namespace platform
