// Pictures without images: a symbol when the name says what it shows, else the initial, on a colour of its
// own.
#include "platform/sdl/sprite_look.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

TEST(SpriteLook, NamesGiveSymbolsOrInitials) {
  struct Case {
    const char* name;
    char32_t glyph;
    bool symbol;
  } cases[] = {
      {"btn_close", U'\u2715', true},
      {"PlayButton", U'\u25B6', true},
      {"heart_full", U'\u2665', true},
      {"arrow_up", U'\u25B2', true},
      {"cup", U'C', false},  // "up" inside a word is no arrow
      {"_7seas", U'7', false},
      {"", 0, false},
      {"__", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpriteGlyph(c.name), c.glyph) << c.name;
    EXPECT_EQ(SpriteHasSymbol(c.name), c.symbol) << c.name;
  }
}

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
