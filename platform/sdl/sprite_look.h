// How a picture that has no image is drawn: a coloured shape keyed by its name, with the symbol its builder
// gave it ("close", "play", "heart", ...) or else the name's initial.
#pragma once

#include <string_view>

#include "platform/math/color.h"
#include "platform/render/picture_symbol.h"

namespace platform::sdl {

// A soft colour of its own for each name; white for an empty name.
Color SpriteBaseColor(std::string_view name);
// What is drawn on a picture, as UTF-8 text: the symbol (a pause is two bars), or without one the name's
// first letter or digit in upper case; empty when it has neither.
struct SpriteMark {
  char utf8[8] = {};
  bool empty() const { return utf8[0] == 0; }
};
SpriteMark SpriteGlyph(std::string_view name, PictureSymbol symbol);
// Black or white, whichever reads better on `background`.
Color ContrastColor(const Color& background);

}  // namespace platform::sdl
