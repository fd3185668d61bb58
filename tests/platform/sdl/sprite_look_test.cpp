// Pictures without images: the symbol their builder gave them, else the initial, on a colour of their own.
#include "platform/sdl/sprite_look.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace platform::sdl {
namespace {

TEST(SpriteLook, TheGivenSymbolIsDrawnElseTheInitial) {
  struct Case {
    const char* name;
    PictureSymbol symbol;
    const char* glyph;
  } cases[] = {
      {"btn_close", PictureSymbol::Close, "\u2715"},
      {"tile_pause", PictureSymbol::Pause, "\u275A\u275A"},  // two bars, as players know it
      {"card_7", PictureSymbol::Heart, "\u2665"},
      {"btn_close", PictureSymbol::None, "B"},  // the name says nothing to the renderer
      {"_7seas", PictureSymbol::None, "7"},
      {"", PictureSymbol::None, ""},
      {"__", PictureSymbol::None, ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(SpriteGlyph(c.name, c.symbol).utf8, c.glyph) << c.name;
}

TEST(SpriteLook, EverySymbolHasAGlyphOfItsOwn) {
  std::set<std::string> glyphs;
  // Dice is the last symbol.
  for (int s = 1; s <= static_cast<int>(PictureSymbol::Dice); ++s) {
    const std::string glyph = SpriteGlyph("x", static_cast<PictureSymbol>(s)).utf8;
    EXPECT_NE(glyph, "X") << "symbol " << s << " has no glyph";
    glyphs.insert(glyph);
  }
  EXPECT_EQ(glyphs.size(), static_cast<std::size_t>(PictureSymbol::Dice));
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
