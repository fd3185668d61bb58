// Puts a picture symbol's vector icon into the quad batch, fitted to the face it is drawn on.
#pragma once

#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/render/picture_symbol.h"
#include "platform/render/symbol_paint.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/quad_batch.h"
#include "platform/ui/ui_rect.h"

namespace platform::sdl {

// The icon square sits in the middle of `face`, on the plane `model` places, at this share of its smaller
// side, so that the picture's rounded edge frames it.
inline constexpr float kSymbolShare = 0.64f;

// `ink` colours the strokes, `faceColor` the cut-outs (the colour of the face under them), `paint` (when
// given, already tinted) a portrait; `pad` is about a pixel in plane units, the room the smooth edges need.
void AddSymbol(QuadBatch& batch, const GlyphAtlas& atlas, const Mat4& model, PictureSymbol symbol,
               const UiRect& face, Color ink, Color faceColor, float pad, const SymbolPaint* paint = nullptr);

}  // namespace platform::sdl
