// Where the 1280 x 720 reference canvas sits in a window of any shape: the largest centred rectangle of its
// aspect, with bars on the other two sides.
#pragma once

#include "platform/math/types.h"

namespace platform::sdl {

// Pixels of the drawable, origin bottom-left (as OpenGL's viewport takes them).
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

inline constexpr float kCanvasAspect = 1280.0f / 720.0f;

// The letterboxed viewport of a drawable of that size; never smaller than 1 x 1.
Viewport Letterbox(int drawableWidth, int drawableHeight, float aspect = kCanvasAspect);

// A window point (window units, origin top-left, y down, as SDL reports the mouse) as a screen pixel of the
// viewport (origin bottom-left, y up). `windowSize` and `drawableSize` differ on high-density displays.
Vec2 WindowToScreen(const Viewport& viewport, Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize);

}  // namespace platform::sdl
