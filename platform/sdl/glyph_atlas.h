// GlyphAtlas: the DejaVu font's glyphs, rendered with SDL_ttf at the pixel size they are shown at (one face
// per size) into coverage textures as they are first needed, with the metrics text layout needs. The first
// page's top-left texels are white, for solid fills.
#pragma once

#include "platform/sdl/gl.h"

#include <array>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/types.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

struct Glyph {
  // Texture coordinates of the glyph's cell: top-left and bottom-right.
  Vec2 uvTopLeft{0, 0};
  Vec2 uvBottomRight{0, 0};
  // Cell size and pen advance in pixels of its face.
  Vec2 size{0, 0};
  float advance = 0;
  bool drawable = false;
  // The page the cell is on.
  GLuint texture = 0;
};

// A face's size and line metrics, in its own pixels.
struct FaceMetrics {
  float pixelSize = 0;
  float lineSkip = 0;
  float ascent = 0;
  float height = 0;
};

// The pixel size that text shown `shown` pixels large is rendered at: the size itself in steps that grow
// with it (1 px up to 32, then 2 px, 4 px from 64 and 8 px from 128), so that a few faces serve every size;
// text larger than the largest face scales it.
int RasterPixels(float shown);

class GlyphAtlas {
 public:
  static constexpr int kMaxRasterPixels = 256;
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 4;

  GlyphAtlas() = default;
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Makes the first page and opens the font (the first DejaVu Sans found); without a font every glyph is an
  // empty advance and a warning is logged once, so text simply does not show.
  bool Init();
  bool hasFont() const { return font_ != nullptr; }
  // The first page, which holds the white texel.
  GLuint texture() const { return pages_.empty() ? 0 : pages_.front().texture; }
  // Texture coordinate of a white texel.
  Vec2 whiteUv() const { return Vec2(1.0f / kPageSize); }

  // Called before a frame draws: once every page has filled up, they are emptied here, between frames, and
  // fill again with what is shown.
  void BeginFrame();

  // The face for text rendered at `pixels` (a RasterPixels value), made on first use.
  int Face(int pixels);
  const FaceMetrics& metrics(int face) const { return faces_[static_cast<std::size_t>(face)].metrics; }
  // The glyph of `codepoint` in `face`, rendered on first use. A character the font lacks gives its
  // replacement glyph.
  const Glyph& Get(int face, char32_t codepoint);
  bool Provides(char32_t codepoint) const;
  // Line spacing over the font's size; the same at every size, give or take hinting.
  float lineSkipPerPixel() const { return lineSkipPerPixel_; }

 private:
  struct FaceGlyphs {
    FaceMetrics metrics;
    std::array<Glyph, 128> ascii{};
    std::array<bool, 128> asciiDone{};
    std::unordered_map<char32_t, Glyph> others;
  };
  // Shelf packing: the current row's top, its height and the next free column.
  struct Page {
    GLuint texture = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    int cursorX = 0;
  };
  Glyph Render(const FaceGlyphs& face, char32_t codepoint);
  // A place for a w x h cell, on a new page when the last is full; false when every page is.
  bool Place(int w, int h, Page*& page, int& x, int& y);
  void AddPage();
  void SelectSize(float pixels);

  TTF_Font* font_ = nullptr;
  bool ttfStarted_ = false;
  float selectedSize_ = 0;
  float lineSkipPerPixel_ = 1.2f;
  std::vector<Page> pages_;
  bool full_ = false;
  std::deque<FaceGlyphs> faces_;
  std::vector<unsigned char> coverage_;
};

// Decodes the UTF-8 code point at `text[i]` and moves `i` past it; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& i);

}  // namespace platform::sdl
