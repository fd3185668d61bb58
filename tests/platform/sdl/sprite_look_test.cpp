// Pictures without images: a symbol when the name says what it shows, else the initial, on a colour of its
// own.
#include "platform/sdl/sprite_look.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

TEST(SpriteLook, NamesGiveSymbolsOrInitials) {
  struct Case {
    const char* name;
    const char* glyph;
    bool symbol;
  } cases[] = {
      {"btn_close", "\u2715", true},
      {"PlayButton", "\u25B6", true},
      {"heart_full", "\u2665", true},
      {"arrow_up", "\u25B2", true},
      {"cup", "C", false},  // "up" inside a word is no arrow
      {"_7seas", "7", false},
      {"", "", false},
      {"__", "", false},
      {"tile_pause", "\u275A\u275A", true},  // two bars, as players know it
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(SpriteGlyph(c.name).utf8, c.glyph) << c.name;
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
