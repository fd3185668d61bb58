// How a picture that has no image is drawn: a coloured shape chosen from its name, with a symbol glyph for
// names that say what they show ("close", "play", "heart", ...) or else the name's initial.
#pragma once

#include <string_view>

#include "platform/math/color.h"

namespace platform::sdl {

// A soft colour of its own for each name; white for an empty name.
Color SpriteBaseColor(std::string_view name);
// What is drawn on a picture, as UTF-8 text: the symbol for the name (a pause is two bars), or its first
// letter or digit in upper case; empty when it has neither.
struct SpriteMark {
  char utf8[8] = {};
  bool empty() const { return utf8[0] == 0; }
};
SpriteMark SpriteGlyph(std::string_view name);
// True when SpriteGlyph found a symbol for the name rather than falling back to its initial.
bool SpriteHasSymbol(std::string_view name);
// Black or white, whichever reads better on `background`.
Color ContrastColor(const Color& background);

}  // namespace platform::sdl
