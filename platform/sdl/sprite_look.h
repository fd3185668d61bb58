// The colours of a picture that has no image: a colour of its own keyed by its name, and the ink its symbol
// is drawn in.
#pragma once

#include <string_view>

#include "platform/math/color.h"

namespace platform::sdl {

// A soft colour of its own for each name; white for an empty name.
Color SpriteBaseColor(std::string_view name);
// Black or white, whichever reads better on `background`.
Color ContrastColor(const Color& background);

}  // namespace platform::sdl
