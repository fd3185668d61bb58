// The picture symbols as vector icons: each one a few shapes (discs, bars, strokes, triangles, a star, a
// heart, arcs) in an icon square from -1 to 1 on both axes, y up, handed to a sink that draws them.
#pragma once

#include <cstdint>

#include "platform/math/types.h"
#include "platform/render/picture_symbol.h"
#include "platform/sdl/quad_batch.h"

namespace platform::sdl {

// Which colour a shape takes: the icon's ink, the face of the picture it sits on (for cut-outs), the gold
// of a coin and its deeper shade, or a portrait's paint (its coat, muzzle patch and ear lining).
enum class SymbolTone : std::uint8_t { Ink, Face, Gold, Amber, Coat, Patch, Lining };

struct SymbolPart {
  Vec2 center{0, 0};
  Vec2 half{0, 0};
  float radians = 0;
  ShapeCut cut;
  SymbolTone tone = SymbolTone::Ink;
};

class SymbolSink {
 public:
  virtual void Add(const SymbolPart& part) = 0;

 protected:
  ~SymbolSink() = default;
};

// Hands the shapes of `symbol` to `sink`, back to front; nothing for None.
void DrawSymbol(PictureSymbol symbol, SymbolSink& sink);

}  // namespace platform::sdl
