// Line breaking and glyph placement.
#include "platform/sdl/text_layout.h"

#include <array>

#include "platform/sdl/symbol_quads.h"

namespace platform::sdl {
namespace {

// Measures text, breaks it into lines and places its glyphs and symbols as quads. DrawText picks a
// face and scale, has BreakLines record byte ranges and widths, then walks those ranges again to
// emit quads. Measuring and drawing must advance by the same amounts, or centred and right-aligned
// lines would drift from their recorded widths.
struct Line {
  std::size_t begin;
  std::size_t end;
  float width;
};

constexpr std::size_t kMaxLines = 64;

// A symbol standing in the text, or None.
PictureSymbol SymbolAt(char32_t cp) {
  // Below kTextSymbolFirst this unsigned subtraction wraps to a huge number, which the first test
  // below catches. kTextSymbolFirst itself gives 0 and counts as no symbol.
  const char32_t n = cp - kTextSymbolFirst;
  if (cp < kTextSymbolFirst || n == 0 || n > static_cast<char32_t>(kLastPictureSymbol))
    return PictureSymbol::None;
  return static_cast<PictureSymbol>(n);
}

// The face a text is rendered with, and the plane units of one of the face's pixels.
struct Setting {
  int face;
  float scale;
};

Setting SettingFor(GlyphAtlas& atlas, float size, float pixelsPerUnit) {
  // Glyphs are rasterised near their shown size and scaled back to plane units. Size 20 at 2
  // pixels per unit asks for RasterPixels(40); if the face comes out at 40, the scale is 20 / 40 =
  // 0.5.
  const int face = atlas.Face(RasterPixels(size * pixelsPerUnit));
  return {face, size / atlas.metrics(face).pixelSize};
}

// In plane units; a symbol is one em wide.
float Advance(GlyphAtlas& atlas, const Setting& s, char32_t cp) {
  if (SymbolAt(cp) != PictureSymbol::None) return atlas.metrics(s.face).pixelSize * s.scale;
  // A tab is measured as a space; DrawText makes the same swap.
  return atlas.Get(s.face, cp == U'\t' ? U' ' : cp).advance * s.scale;
}

float Width(GlyphAtlas& atlas, const Setting& s, std::string_view line) {
  float width = 0;
  for (std::size_t i = 0; i < line.size();) width += Advance(atlas, s, NextCodepoint(line, i));
  return width;
}

// Splits at '\n' and, with wrapping, before the word that would pass `maxWidth`. At most kMaxLines lines.
std::size_t BreakLines(GlyphAtlas& atlas, const Setting& s, std::string_view text, bool wrap, float maxWidth,
                       std::array<Line, kMaxLines>& lines) {
  std::size_t count = 0;
  std::size_t lineBegin = 0, i = 0;
  float width = 0;
  std::size_t lastSpace = std::string_view::npos;
  float widthAtSpace = 0;
  while (i < text.size() && count < kMaxLines) {
    const std::size_t at = i;
    const char32_t cp = NextCodepoint(text, i);
    if (cp == U'\n') {
      lines[count++] = Line{lineBegin, at, width};
      lineBegin = i;
      width = 0;
      lastSpace = std::string_view::npos;
      continue;
    }
    const float advance = Advance(atlas, s, cp);
    if (cp == U' ') {
      lastSpace = at;
      // Taken before the space is added, so a line broken here does not count it in its width.
      widthAtSpace = width;
    }
    // Breaks only at a remembered space, so a single word wider than the box runs over. With
    // advances of 10 and maxWidth 50, "aaa bbb" reaches 60 at the second b: "aaa" is stored with
    // width 30, the first b is measured again as 10, and the second makes it 20.
    if (wrap && width + advance > maxWidth && cp != U' ' && lastSpace != std::string_view::npos) {
      lines[count++] = Line{lineBegin, lastSpace, widthAtSpace};
      lineBegin = lastSpace + 1;
      // Measure what already sits after the space again, now on the new line.
      width = Width(atlas, s, text.substr(lineBegin, at - lineBegin));
      lastSpace = std::string_view::npos;
    }
    width += advance;
  }
  // Stores the rest as the last line; a closing '\n' adds no empty line after it. The count is at
  // least 1, which DrawText's count - 1 relies on.
  if (count < kMaxLines && (lineBegin < text.size() || count == 0)) {
    lines[count++] = Line{lineBegin, text.size(), width};
  }
  return count;
}

}  // namespace

void SplitAlignment(TextAlignment alignment, HAlign& h, VAlign& v) {
  // Reads the value as row * 3 + column: 5 gives column 2, Right, and row 1, Middle.
  const int a = static_cast<int>(alignment);
  h = static_cast<HAlign>(a % 3);
  v = static_cast<VAlign>(a / 3);
}

void SplitAnchor(TextAnchor anchor, VAlign& v) {
  v = static_cast<VAlign>(static_cast<int>(anchor) / 3);
}

float LineWidth(GlyphAtlas& atlas, std::string_view line, float size, float pixelsPerUnit) {
  return Width(atlas, SettingFor(atlas, size, pixelsPerUnit), line);
}

void DrawText(QuadBatch& batch, GlyphAtlas& atlas, const Mat4& model, std::string_view text,
              const TextBlock& block, Color color) {
  if (text.empty() || !atlas.hasFont() || block.size <= 0 || block.pixelsPerUnit <= 0) return;
  const Setting s = SettingFor(atlas, block.size, block.pixelsPerUnit);
  const FaceMetrics& face = atlas.metrics(s.face);
  std::array<Line, kMaxLines> lines;
  const std::size_t count = BreakLines(atlas, s, text, block.wrap, block.box.max.x - block.box.min.x, lines);
  const float advance = block.lineAdvance > 0 ? block.lineAdvance : face.lineSkip * s.scale;
  // The last line counts with its glyph height, not a full advance: 3 lines at advance 24 and
  // height 22 make 70.
  const float total = static_cast<float>(count - 1) * advance + face.height * s.scale;
  float top = block.box.max.y;
  // With y up, a box from 0 to 100 and a total of 40 give top 70, so the text spans 70 down to 30.
  if (block.v == VAlign::Middle) top = (block.box.min.y + block.box.max.y + total) * 0.5f;
  if (block.v == VAlign::Bottom) top = block.box.min.y + total;
  const float em = face.pixelSize * s.scale;

  for (std::size_t n = 0; n < count; ++n) {
    const Line& line = lines[n];
    float x = block.box.min.x;
    if (block.h == HAlign::Center) x = (block.box.min.x + block.box.max.x - line.width) * 0.5f;
    if (block.h == HAlign::Right) x = block.box.max.x - line.width;
    const float lineTop = top - static_cast<float>(n) * advance;
    for (std::size_t i = line.begin; i < line.end;) {
      const char32_t cp = NextCodepoint(text, i);
      if (const PictureSymbol symbol = SymbolAt(cp); symbol != PictureSymbol::None) {
        // Centred on the middle of the capitals, its icon about as tall as they are.
        const Vec2 middle(x + em * 0.5f, lineTop - face.ascent * s.scale + em * 0.36f);
        // The square is 1.2 em wide, but the icon takes 0.64 of it, about 0.77 em, and so stays
        // within its 1 em advance.
        const UiRect square{middle - Vec2(em * 0.6f), middle + Vec2(em * 0.6f)};
        AddSymbol(batch, atlas, model, symbol, square, color, Color(0, 0, 0, 0), 1 / block.pixelsPerUnit);
        x += em;
        continue;
      }
      const Glyph& g = atlas.Get(s.face, cp == U'\t' ? U' ' : cp);
      if (g.drawable) {
        const Vec2 min(x, lineTop - g.size.y * s.scale), max(x + g.size.x * s.scale, lineTop);
        batch.Add(model, min, max, Vec2(g.uvTopLeft.x, g.uvBottomRight.y),
                  Vec2(g.uvBottomRight.x, g.uvTopLeft.y), color, g.texture, TextureMode::Coverage);
      }
      // Runs for glyphs with nothing to draw too, so they still take up their room.
      x += g.advance * s.scale;
    }
  }
}

}  // namespace platform::sdl
