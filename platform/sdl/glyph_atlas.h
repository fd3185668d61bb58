// GlyphAtlas: the DejaVu font's glyphs, rendered once each with SDL_ttf into one coverage texture as they are
// first needed, with the metrics text layout needs. Its top-left texels are white, for solid fills.
#pragma once

#include "platform/sdl/gl.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "platform/math/types.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

struct Glyph {
  // Texture coordinates of the glyph's cell: top-left and bottom-right.
  Vec2 uvTopLeft{0, 0};
  Vec2 uvBottomRight{0, 0};
  // Cell size and pen advance in pixels at the atlas's size.
  Vec2 size{0, 0};
  float advance = 0;
  bool drawable = false;
};

class GlyphAtlas {
 public:
  // Pixel size the glyphs are rendered at; text at other sizes scales them.
  static constexpr int kPixelSize = 48;
  static constexpr int kTextureSize = 1024;

  GlyphAtlas() = default;
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Makes the texture and opens the font (the first DejaVu Sans found); without a font every glyph is an
  // empty advance and a warning is logged once, so text simply does not show.
  bool Init();
  bool hasFont() const { return font_ != nullptr; }
  GLuint texture() const { return texture_; }
  // Texture coordinate of a white texel.
  Vec2 whiteUv() const { return Vec2(1.0f / kTextureSize); }

  // The glyph of `codepoint`, rendered on first use. A character the font lacks gives its replacement glyph.
  const Glyph& Get(char32_t codepoint);
  bool Provides(char32_t codepoint) const;

  // Metrics at the atlas's size, in pixels.
  float lineSkip() const { return lineSkip_; }
  float ascent() const { return ascent_; }
  float height() const { return height_; }

 private:
  Glyph Render(char32_t codepoint);

  TTF_Font* font_ = nullptr;
  bool ttfStarted_ = false;
  GLuint texture_ = 0;
  float lineSkip_ = kPixelSize * 1.2f;
  float ascent_ = kPixelSize;
  float height_ = kPixelSize * 1.2f;
  // Shelf packing: the current row's top, its height and the next free column.
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int cursorX_ = 0;
  bool fullWarned_ = false;
  std::array<Glyph, 128> ascii_{};
  std::array<bool, 128> asciiDone_{};
  std::unordered_map<char32_t, Glyph> others_;
};

// Decodes the UTF-8 code point at `text[i]` and moves `i` past it; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& i);
// Writes one code point of the Basic Multilingual Plane as NUL-terminated UTF-8.
void EncodeUtf8(char32_t codepoint, char (&out)[5]);

}  // namespace platform::sdl
