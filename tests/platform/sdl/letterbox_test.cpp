// The letterbox keeps the canvas's 16:9 shape in any window, and window points land on the right screen
// pixel.
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

TEST(Letterbox, FitsTheLargestCentredCanvas) {
  struct Case {
    int w, h;
    Viewport expected;
  } cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // exact
      {1920, 720, {320, 0, 1280, 720}},   // bars left and right
      {1280, 1024, {0, 152, 1280, 720}},  // bars top and bottom
      {640, 360, {0, 0, 640, 360}},
      {0, 0, {0, 0, 1, 1}},  // a minimised window still gives a usable viewport
  };
  for (const Case& c : cases) EXPECT_EQ(Letterbox(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(Letterbox, WindowPointsBecomeScreenPixelsWithYUp) {
  const Viewport v = Letterbox(1920, 720);
  EXPECT_EQ(WindowToScreen(v, {320, 720}, {1920, 720}, {1920, 720}), Vec2(0, 0));
  EXPECT_EQ(WindowToScreen(v, {960, 0}, {1920, 720}, {1920, 720}), Vec2(640, 720));
  // A high-density display: window units are half the drawable's pixels.
  const Viewport dense = Letterbox(2560, 1440);
  EXPECT_EQ(WindowToScreen(dense, {640, 360}, {1280, 720}, {2560, 1440}), Vec2(1280, 720));
}

}  // namespace
}  // namespace platform::sdl
