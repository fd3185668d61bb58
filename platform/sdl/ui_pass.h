// UiPass: draws the UI system's draw list over the cameras — labels and texts with real glyphs, sprites and
// images as coloured shapes (filled ones cut to their fill amount), textures from the game's own pixels —
// clipped by panels and rotated as their Transforms say; then the ring of the keyboard and gamepad focus.
#pragma once

#include "platform/sdl/gl.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/picture_symbol.h"
#include "platform/render/symbol_paint.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/quad_batch.h"
#include "platform/ui/ui_system.h"

namespace platform {
class Engine;
class UiFocus;
}  // namespace platform

namespace platform::sdl {

class UiPass {
 public:
  UiPass(QuadBatch& quads, GlyphAtlas& atlas) : quads_(quads), atlas_(atlas) {}
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Draws into `viewport` of the bound framebuffer (its size is the engine's screen).
  void Draw(Engine& engine, const Viewport& viewport);

 private:
  struct Upload {
    std::weak_ptr<const std::vector<std::uint8_t>> pixels;
    GLuint texture = 0;
    std::int64_t lastUsed = 0;
  };
  void DrawItem(const UiDrawItem& item, float scale);
  void DrawPicture(const UiDrawItem& item, const Mat4& model, std::string_view name, PictureSymbol symbol,
                   const SymbolPaint* paint, bool filled, float fill, float scale);
  // The keyboard and gamepad focus, over everything else.
  void DrawFocusRing(const UiFocus& focus, float scale);
  GLuint TextureFor(const std::shared_ptr<const std::vector<std::uint8_t>>& pixels, int width, int height);
  void ApplyClip(const UiRect& clip, const Viewport& viewport);

  QuadBatch& quads_;
  GlyphAtlas& atlas_;
  std::vector<UiDrawItem> items_;
  std::vector<Upload> uploads_;
  std::int64_t frame_ = 0;
  UiRect clip_ = UiRect::Everything();
};

}  // namespace platform::sdl
