// Glyph rendering and packing.
#include "platform/sdl/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/log.h"

namespace platform::sdl {
namespace {

// Decodes UTF-8 text and keeps rendered DejaVu Sans glyphs in one single-channel texture. Get
// answers from its tables and calls Render on a miss, which draws the glyph, packs it onto the
// current shelf and uploads its coverage. Failed and blank results are kept as well, so a
// character is tried once. Packing only moves forward and nothing is evicted. Init comes first; it
// succeeds even without a font, and glyphs are then empty.
constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

// Rows of the white block kept at the texture's origin.
constexpr int kWhite = 4;
// An empty texel between neighbours, so linear filtering does not pick up the edge of the next
// glyph.
constexpr int kPad = 1;

}  // namespace

// Needs i below text.size() and moves it by at least one byte, so a loop over the text ends even
// on malformed input. The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC, and i moves by 3.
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
  // The last byte needed is at i + extra. A sequence cut off by the end of the text uses up the
  // rest and gives one replacement character.
  if (i + static_cast<std::size_t>(extra) >= text.size()) {
    i = text.size();
    return U'\uFFFD';
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char c = byte(i + static_cast<std::size_t>(k));
    if ((c & 0xC0) != 0x80) {
      // Stops at the offending byte so that it is decoded by itself next: C3 41 gives a
      // replacement character, then 'A'.
      i += static_cast<std::size_t>(k);
      return U'\uFFFD';
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Writes one to three bytes, for codepoints up to U+FFFF, and the zeros end the string. U+00E9
// becomes C3 A9.
void EncodeUtf8(char32_t cp, char (&out)[5]) {
  out[0] = out[1] = out[2] = out[3] = out[4] = 0;
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
  } else if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out[0] = static_cast<char>(0xE0 | ((cp >> 12) & 0x0F));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
  }
}

GlyphAtlas::~GlyphAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
  // The font has to be closed before the library stops, and the library is stopped only if Init
  // started it.
  if (font_) TTF_CloseFont(font_);
  if (ttfStarted_) TTF_Quit();
}

bool GlyphAtlas::Init() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<unsigned char> blank(static_cast<std::size_t>(kTextureSize) * kTextureSize, 0);
  for (int y = 0; y < kWhite; ++y) {
    for (int x = 0; x < kWhite; ++x) blank[static_cast<std::size_t>(y) * kTextureSize + x] = 255;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kTextureSize, kTextureSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               blank.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  shelfY_ = 0;
  // The first shelf starts right of the white block, at x = 5. Its height starts at the block's 4
  // rows, so the next shelf begins at y = 5 or lower and cannot overwrite the block.
  cursorX_ = kWhite + kPad;
  shelfHeight_ = kWhite;

  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Log::Warning(std::string("Text is not drawn: the font library did not start: ") + TTF_GetError());
      return true;
    }
    ttfStarted_ = true;
  }
  for (const char* path : kFontPaths) {
    // With an error code, exists reports an unreadable path as missing instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    font_ = TTF_OpenFont(path, kPixelSize);
    if (font_) break;
  }
  if (!font_) {
    Log::Warning("Text is not drawn: no DejaVu Sans font was found (install fonts-dejavu-core)");
    return true;
  }
  lineSkip_ = static_cast<float>(TTF_FontLineSkip(font_));
  ascent_ = static_cast<float>(TTF_FontAscent(font_));
  height_ = static_cast<float>(TTF_FontHeight(font_));
  return true;
}

bool GlyphAtlas::Provides(char32_t codepoint) const {
  return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint)) != 0;
}

const Glyph& GlyphAtlas::Get(char32_t codepoint) {
  if (codepoint < 128) {
    // A separate flag is needed because an empty glyph is a valid result.
    if (!asciiDone_[codepoint]) {
      ascii_[codepoint] = Render(codepoint);
      asciiDone_[codepoint] = true;
    }
    return ascii_[codepoint];
  }
  auto it = others_.find(codepoint);
  if (it != others_.end()) return it->second;
  return others_.emplace(codepoint, Render(codepoint)).first->second;
}

Glyph GlyphAtlas::Render(char32_t codepoint) {
  Glyph g;
  if (!font_) return g;
  // The substitute is stored by Get under the codepoint asked for, so this choice is made once for
  // each missing character.
  if (!Provides(codepoint)) codepoint = Provides(U'\uFFFD') ? U'\uFFFD' : U'?';
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) {
    return g;
  }
  g.advance = static_cast<float>(advance);
  // Blanks keep their advance but take no room in the texture.
  if (codepoint == U' ' || codepoint == U'\t' || codepoint == U'\n') return g;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codepoint), white);
  if (!rendered) return g;
  // In this format alpha is the fourth byte on any byte order, which the copy below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return g;
  const int w = rgba->w, h = rgba->h;
  // When the row has no room left, a new shelf opens below the tallest glyph of the current one.
  if (cursorX_ + w + kPad > kTextureSize) {
    shelfY_ += shelfHeight_ + kPad;
    cursorX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > kTextureSize || w > kTextureSize) {
    if (!fullWarned_) Log::Warning("The glyph texture is full; further characters are not drawn");
    fullWarned_ = true;
    SDL_FreeSurface(rgba);
    // The advance is already set, so the text around a character that did not fit keeps its
    // spacing.
    return g;
  }
  std::vector<unsigned char> coverage(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y) {
    // Rows are pitch bytes apart, which can be more than w * 4.
    const auto* row =
        static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < w; ++x) coverage[static_cast<std::size_t>(y) * w + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are w single bytes with no padding; the default alignment of 4 would skew glyphs whose
  // width is not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, cursorX_, shelfY_, w, h, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
  constexpr float kSize = kTextureSize;
  // Texture coordinates are fractions of the texture's side, while size stays in pixels.
  g.uvTopLeft = Vec2(static_cast<float>(cursorX_) / kSize, static_cast<float>(shelfY_) / kSize);
  g.uvBottomRight = Vec2(static_cast<float>(cursorX_ + w) / kSize, static_cast<float>(shelfY_ + h) / kSize);
  g.size = Vec2(static_cast<float>(w), static_cast<float>(h));
  g.drawable = true;
  cursorX_ += w + kPad;
  shelfHeight_ = std::max(shelfHeight_, h);
  return g;
}

}  // namespace platform::sdl
