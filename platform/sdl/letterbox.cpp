// Letterbox arithmetic.
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

// Letterbox fits the largest rectangle of the given aspect into the drawable, and WindowToScreen
// uses that rectangle's offsets to turn mouse points into its pixels.
Viewport Letterbox(int drawableWidth, int drawableHeight, float aspect) {
  const int w = std::max(1, drawableWidth), h = std::max(1, drawableHeight);
  Viewport v;
  // A 1600 x 720 drawable at 16:9 is too wide (1600 > 1280), so it gets a 1280 x 720 viewport at x
  // = 160.
  if (static_cast<float>(w) > static_cast<float>(h) * aspect) {
    v.height = h;
    v.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * aspect)));
  } else {
    v.width = w;
    v.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / aspect)));
  }
  v.x = (w - v.width) / 2;
  v.y = (h - v.height) / 2;
  return v;
}

Vec2 WindowToScreen(const Viewport& viewport, Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize) {
  const Vec2 ratio(windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f,
                   windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f);
  const Vec2 drawable = windowPoint * ratio;
  // Points over the bars come out negative or beyond the viewport's size; they are not clamped
  // here.
  return Vec2(drawable.x - static_cast<float>(viewport.x),
              drawableSize.y - drawable.y - static_cast<float>(viewport.y));
}

}  // namespace platform::sdl
