// The pet window's shape from its pixels: the key colour (within a shade) is left out, rows come out top
// first, and a frame that draws the same outline asks for no new shape.
#include "platform/sdl/window_shape.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sdl {
namespace {

constexpr Rgba8 kKey{255, 0, 255, 255};

// 3 x 2 pixels, bottom row first: the bottom row is key but for a pixel of fur, the top row a shade off key,
// the key itself and a dark pixel.
std::vector<std::uint8_t> Frame(Rgba8 fur) {
  return {255, 0, 255, 255, fur.r, fur.g, fur.b, 255, 255, 0,  255, 255,
          253, 2, 254, 255, 255,   0,     255,   255, 10,  10, 10,  255};
}

TEST(WindowShape, KeyColouredPixelsAreLeftOutAndRowsComeOutTopFirst) {
  std::vector<std::uint8_t> mask;
  EXPECT_TRUE(KeyOutMask(Frame({240, 220, 170, 255}), 3, 2, kKey, 2, mask));
  EXPECT_EQ(mask, (std::vector<std::uint8_t>{0, 0, 1, 0, 1, 0}));
  // No tolerance: the shade off key is kept.
  std::vector<std::uint8_t> exact;
  KeyOutMask(Frame({240, 220, 170, 255}), 3, 2, kKey, 0, exact);
  EXPECT_EQ(exact, (std::vector<std::uint8_t>{1, 0, 1, 0, 1, 0}));
}

TEST(WindowShape, TheSameOutlineAsksForNoNewShapeAndAMovedOneDoes) {
  std::vector<std::uint8_t> mask;
  ASSERT_TRUE(KeyOutMask(Frame({240, 220, 170, 255}), 3, 2, kKey, 2, mask));
  EXPECT_FALSE(KeyOutMask(Frame({200, 180, 140, 255}), 3, 2, kKey, 2, mask))
      << "another colour, same outline";
  EXPECT_TRUE(KeyOutMask(Frame(kKey), 3, 2, kKey, 2, mask));
  EXPECT_EQ(mask[4], 0);
  EXPECT_TRUE(KeyOutMask(Frame(kKey), 2, 3, kKey, 2, mask)) << "another size";
}

}  // namespace
}  // namespace platform::sdl
