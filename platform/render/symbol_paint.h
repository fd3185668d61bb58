// The colours a portrait symbol is painted in, so that a plush shows in its own fur. A picture without paint
// draws a portrait in its ink, its patches in the colour of its face.
#pragma once

#include "platform/math/color.h"

namespace platform {

struct SymbolPaint {
  Color coat;
  // The muzzle.
  Color patch;
  // The inside of the ears.
  Color lining;
};

}  // namespace platform
