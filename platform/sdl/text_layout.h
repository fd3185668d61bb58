// Lays out UTF-8 text in a box with the glyph atlas and adds its glyph quads to a quad batch: lines at '\n',
// optional word wrap at the box's width, alignment on both axes, glyphs rendered at the size the text is
// shown at, and picture symbols standing in the text (see picture_symbol.h) drawn as their icons. Boxes are
// in the units of the plane the text is drawn in (screen pixels for the UI, local units for text meshes),
// y up.
#pragma once

#include <string_view>

#include "platform/math/color.h"
#include "platform/render/text_mesh.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/quad_batch.h"
#include "platform/ui/text_alignment.h"
#include "platform/ui/ui_rect.h"

namespace platform::sdl {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextBlock {
  UiRect box;
  // The em size: the text is set as if at this pixel size.
  float size = 20;
  // Baseline to baseline; 0 takes the font's line spacing at `size`.
  float lineAdvance = 0;
  HAlign h = HAlign::Left;
  VAlign v = VAlign::Top;
  bool wrap = false;
  // Screen pixels one plane unit is shown as, which picks the size the glyphs are rendered at.
  float pixelsPerUnit = 1;
};

void SplitAlignment(TextAlignment alignment, HAlign& h, VAlign& v);
void SplitAnchor(TextAnchor anchor, VAlign& v);

// Width of one line (no line breaks) at `size`.
float LineWidth(GlyphAtlas& atlas, std::string_view line, float size, float pixelsPerUnit = 1);

void DrawText(QuadBatch& batch, GlyphAtlas& atlas, const Mat4& model, std::string_view text,
              const TextBlock& block, Color color);

}  // namespace platform::sdl
