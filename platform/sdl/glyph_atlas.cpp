// Glyph rendering and packing.
#include "platform/sdl/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/core/log.h"

namespace platform::sdl {
namespace {

// Caches text characters as cells in OpenGL coverage textures. Face turns a pixel size into an
// index, and Get looks a character up under that index. On a miss Get calls Render, which
// rasterises through SDL_ttf, asks Place for a free rectangle and uploads the pixels. When Place
// finds no room, Render sets full_ and the next BeginFrame drops the pages and faces together, so
// face indices, glyph references and texture names must not be kept across that call. Init has to
// run first, with an OpenGL context current, because Place expects at least one page.
constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

// Rows of the white block kept at the first page's origin.
constexpr int kWhite = 4;
// Gap after each cell, so that linear filtering at a cell's edge does not pick up its neighbour's
// coverage.
constexpr int kPad = 1;
// The size the font is opened at, for its line spacing.
constexpr int kReferencePixels = 48;

}  // namespace

// Reads the lead byte for the sequence length and its top payload bits, then adds six bits for
// each continuation byte. The caller must pass i below text.size(), since the lead byte is read
// unchecked. Each path moves i forward, so a loop over the text ends.
char32_t NextCodepoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return U'\uFFFD';
  }
  if (i + static_cast<std::size_t>(extra) >= text.size()) {
    i = text.size();
    return U'\uFFFD';
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char c = byte(i + static_cast<std::size_t>(k));
    if ((c & 0xC0) != 0x80) {
      // Stops on the offending byte instead of past it, so it is decoded in its own right: in E2
      // 41 42 the E2 gives U+FFFD and the next call returns the letter A.
      i += static_cast<std::size_t>(k);
      return U'\uFFFD';
    }
    // For E2 82 AC, cp goes from 0x02 to 0x82 to 0x20AC, the euro sign.
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

int RasterPixels(float shown) {
  // The upper clamp keeps the rounded value within int before the cast.
  const int px = static_cast<int>(std::lround(std::clamp(shown, 1.0f, 1e6f)));
  const int step = px <= 32 ? 1 : px <= 64 ? 2 : px <= 128 ? 4 : 8;
  // Adding half a step rounds to the nearest multiple: 33 has step 2 and gives 34, 101 has step 4
  // and gives 100, and 300 is cut to 256.
  return std::min(GlyphAtlas::kMaxRasterPixels, (px + step / 2) / step * step);
}

// The font is closed before the library shuts down, and TTF_Quit runs only if Init started the
// library here. The OpenGL context must still be current for the texture deletions.
GlyphAtlas::~GlyphAtlas() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

void GlyphAtlas::AddPage() {
  Page page;
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  std::vector<unsigned char> blank(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
  // Only the first page carries the white block. whiteUv falls on the corner between its first
  // texels, where linear filtering blends four white ones. The cursor then starts at column 5, so
  // no glyph overwrites the block.
  if (pages_.empty()) {
    for (int y = 0; y < kWhite; ++y) {
      for (int x = 0; x < kWhite; ++x) blank[static_cast<std::size_t>(y) * kPageSize + x] = 255;
    }
    page.cursorX = kWhite + kPad;
    page.shelfHeight = kWhite;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  pages_.push_back(page);
}

// Returns true even without the library or a font; the page made first still gives solid fills
// their white texel.
bool GlyphAtlas::Init() {
  AddPage();
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Log::Warning(std::string("Text is not drawn: the font library did not start: ") + TTF_GetError());
      return true;
    }
    ttfStarted_ = true;
  }
  for (const char* path : kFontPaths) {
    std::error_code ec;
    // The error_code overload reports an unreadable path as absent instead of throwing.
    if (!std::filesystem::exists(path, ec)) continue;
    font_ = TTF_OpenFont(path, kReferencePixels);
    if (font_) break;
  }
  if (!font_) {
    Log::Warning("Text is not drawn: no DejaVu Sans font was found (install fonts-dejavu-core)");
    return true;
  }
  selectedSize_ = kReferencePixels;
  lineSkipPerPixel_ = static_cast<float>(TTF_FontLineSkip(font_)) / kReferencePixels;
  return true;
}

void GlyphAtlas::BeginFrame() {
  if (!full_) return;
  // Every face starts over; what this frame shows is rendered again.
  full_ = false;
  // The cached glyphs hold texture names and coordinates of the pages deleted below, so they have
  // to go with them.
  faces_.clear();
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
  pages_.clear();
  AddPage();
}

// Needs an open font. Setting a size makes SDL_ttf drop its own glyph cache, so the call is
// skipped when the size is already selected.
void GlyphAtlas::SelectSize(float pixels) {
  if (selectedSize_ == pixels) return;
  TTF_SetFontSize(font_, static_cast<int>(pixels));
  selectedSize_ = pixels;
}

int GlyphAtlas::Face(int pixels) {
  // Clamping before the search lets all oversized requests share the one 256-pixel face.
  const float size = static_cast<float>(std::clamp(pixels, 1, kMaxRasterPixels));
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].metrics.pixelSize == size) return static_cast<int>(i);
  }
  // A deque leaves existing elements in place when it grows at the end, so references into other
  // faces stay valid.
  FaceGlyphs& face = faces_.emplace_back();
  face.metrics = FaceMetrics{size, size * 1.2f, size, size * 1.2f};
  if (font_) {
    SelectSize(size);
    face.metrics.lineSkip = static_cast<float>(TTF_FontLineSkip(font_));
    face.metrics.ascent = static_cast<float>(TTF_FontAscent(font_));
    face.metrics.height = static_cast<float>(TTF_FontHeight(font_));
  }
  return static_cast<int>(faces_.size() - 1);
}

bool GlyphAtlas::Provides(char32_t codepoint) const {
  return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint)) != 0;
}

// The result is stored even when Render gives an empty glyph, so a character that failed is not
// tried again until the faces are cleared. ASCII is served from a flat array, the rest from a map
// whose elements do not move when it grows.
const Glyph& GlyphAtlas::Get(int face, char32_t codepoint) {
  FaceGlyphs& f = faces_[static_cast<std::size_t>(face)];
  if (codepoint < 128) {
    if (!f.asciiDone[codepoint]) {
      f.ascii[codepoint] = Render(f, codepoint);
      f.asciiDone[codepoint] = true;
    }
    return f.ascii[codepoint];
  }
  auto it = f.others.find(codepoint);
  if (it != f.others.end()) return it->second;
  return f.others.emplace(codepoint, Render(f, codepoint)).first->second;
}

bool GlyphAtlas::Place(int w, int h, Page*& page, int& x, int& y) {
  if (w > kPageSize || h > kPageSize) return false;
  Page* p = &pages_.back();
  // The row is full: the next one starts below the tallest cell so far plus the gap.
  if (p->cursorX + w + kPad > kPageSize) {
    p->shelfY += p->shelfHeight + kPad;
    p->cursorX = 0;
    p->shelfHeight = 0;
  }
  if (p->shelfY + h > kPageSize) {
    if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
    AddPage();
    // Adding a page can reallocate the vector, so the old pointer must not be used again.
    p = &pages_.back();
  }
  x = p->cursorX;
  y = p->shelfY;
  p->cursorX += w + kPad;
  p->shelfHeight = std::max(p->shelfHeight, h);
  page = p;
  return true;
}

Glyph GlyphAtlas::Render(const FaceGlyphs& face, char32_t codepoint) {
  Glyph g;
  if (!font_) return g;
  SelectSize(face.metrics.pixelSize);
  if (!Provides(codepoint)) codepoint = Provides(U'\uFFFD') ? U'\uFFFD' : U'?';
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) {
    return g;
  }
  // Set before the early returns below, so a character that cannot be drawn still takes up its
  // width in a line.
  g.advance = static_cast<float>(advance);
  if (codepoint == U' ' || codepoint == U'\t' || codepoint == U'\n') return g;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codepoint), white);
  if (!rendered) return g;
  // Blended glyphs come as 32-bit pixels with alpha.
  if (rendered->format->BytesPerPixel != 4 || rendered->format->Amask == 0) {
    SDL_FreeSurface(rendered);
    return g;
  }
  const int w = rendered->w, h = rendered->h;
  Page* page = nullptr;
  int x = 0, y = 0;
  if (!Place(w, h, page, x, y)) {
    // Left out of this frame; the pages start over before the next.
    full_ = true;
    SDL_FreeSurface(rendered);
    return g;
  }
  // The coverage is the rendered glyph's alpha, read in place: a conversion would drag in SDL's blitters.
  const SDL_PixelFormat& format = *rendered->format;
  coverage_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SDL_LockSurface(rendered);
  for (int row = 0; row < h; ++row) {
    // Rows are stepped by pitch, in bytes, because a surface row can be longer than its visible
    // pixels.
    const auto* line = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(rendered->pixels) +
                                                       static_cast<std::ptrdiff_t>(row) * rendered->pitch);
    for (int col = 0; col < w; ++col) {
      coverage_[static_cast<std::size_t>(row) * w + col] =
          static_cast<unsigned char>((line[col] & format.Amask) >> format.Ashift);
    }
  }
  SDL_UnlockSurface(rendered);
  SDL_FreeSurface(rendered);
  glBindTexture(GL_TEXTURE_2D, page->texture);
  // Coverage rows are tightly packed; with OpenGL's default alignment of 4, a row 5 bytes wide
  // would be read as 8 and the glyph would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RED, GL_UNSIGNED_BYTE, coverage_.data());
  constexpr float kSize = kPageSize;
  g.uvTopLeft = Vec2(static_cast<float>(x) / kSize, static_cast<float>(y) / kSize);
  g.uvBottomRight = Vec2(static_cast<float>(x + w) / kSize, static_cast<float>(y + h) / kSize);
  g.size = Vec2(static_cast<float>(w), static_cast<float>(h));
  g.texture = page->texture;
  g.drawable = true;
  return g;
}

}  // namespace platform::sdl
