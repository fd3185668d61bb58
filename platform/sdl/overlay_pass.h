// OverlayPass: what the desktop draws over the game for the simulated services — the visible banner strips,
// the toasts of store links and shares, and the full-screen card of a showing ad.
#pragma once

#include <string_view>

#include "platform/math/color.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/quad_batch.h"
#include "platform/ui/ui_rect.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

class OverlayPass {
 public:
  OverlayPass(QuadBatch& quads, GlyphAtlas& atlas) : quads_(quads), atlas_(atlas) {}

  void Draw(Engine& engine, const Viewport& viewport);

 private:
  void Box(const UiRect& rect, Color color, float radius);
  void Label(const UiRect& rect, std::string_view text, float size, Color color);

  QuadBatch& quads_;
  GlyphAtlas& atlas_;
};

}  // namespace platform::sdl
