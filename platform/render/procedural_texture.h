// The textures the game generates instead of shipping pictures. They are near-white patterns that the
// material's colour tints (brown "wood" boards, any colour of "wallpaper"), so one texture serves many
// surfaces. The GL renderer builds them all once at start-up; a material names one in `mainTexture`.
#pragma once

#include <span>
#include <string_view>

#include "platform/render/image.h"

namespace platform {

// "wood": floor boards with grain and dark seams, boards along U. "wallpaper": soft stripes with small
// dots. "fabric": a woven cross-hatch. "rug": a border and rings around the middle. "grille": a grid of
// round holes (speakers). "blob": a round shadow, opaque in the middle and fading to clear at the rim
// (alpha).
std::span<const std::string_view> ProceduralTextureNames();

// The RGBA picture of `name`; an empty image for a name it does not know.
Image MakeProceduralTexture(std::string_view name);

}  // namespace platform
