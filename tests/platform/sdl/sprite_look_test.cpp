// Pictures without images get a colour of their own, and an ink that reads on it.
#include "platform/sdl/sprite_look.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

TEST(SpriteLook, ColoursAreStableLightAndDifferByName) {
  const Color a = SpriteBaseColor("food_apple"), b = SpriteBaseColor("food_bread");
  EXPECT_EQ(a, SpriteBaseColor("food_apple"));
  EXPECT_NE(a, b);
  for (float channel : {a.r, a.g, a.b, b.r, b.g, b.b}) EXPECT_GE(channel, 0.45f);
  EXPECT_EQ(SpriteBaseColor(""), Color::White());
  EXPECT_EQ(ContrastColor(Color::White()).r, ContrastColor(Color(1, 1, 0.8f)).r);
  EXPECT_EQ(ContrastColor(Color(0.1f, 0.1f, 0.3f)), Color::White());
}

}  // namespace
}  // namespace platform::sdl
