// Line breaking and glyph placement.
#include "platform/sdl/text_layout.h"

#include <array>

namespace platform::sdl {
namespace {

// Breaks a text into lines, held as byte ranges with a width, and adds one quad for each drawable
// glyph. DrawText gets the lines from BreakLines, finds the top of the block from the vertical
// alignment and then starts each line according to its width. Both steps decode the text with
// NextCodepoint and treat a tab as a space. The atlas measures glyphs at kPixelSize, so its
// numbers are scaled to the wanted size.
struct Line {
  std::size_t begin;
  std::size_t end;
  float width;
};

// The lines sit in a fixed array in DrawText; text beyond the last one is not drawn.
constexpr std::size_t kMaxLines = 64;

// Splits at '\n' and, with wrapping, before the word that would pass `maxWidth`. At most kMaxLines lines.
std::size_t BreakLines(GlyphAtlas& atlas, std::string_view text, float scale, bool wrap, float maxWidth,
                       std::array<Line, kMaxLines>& lines) {
  std::size_t count = 0;
  std::size_t lineBegin = 0, i = 0;
  float width = 0;
  std::size_t lastSpace = std::string_view::npos;
  float widthAtSpace = 0;
  while (i < text.size() && count < kMaxLines) {
    // NextCodepoint moves i on, so the start of this character is kept; a line that ends here
    // leaves the character out.
    const std::size_t at = i;
    const char32_t cp = NextCodepoint(text, i);
    if (cp == U'\n') {
      lines[count++] = Line{lineBegin, at, width};
      lineBegin = i;
      width = 0;
      lastSpace = std::string_view::npos;
      continue;
    }
    const float advance = atlas.Get(cp == U'\t' ? U' ' : cp).advance * scale;
    if (cp == U' ') {
      lastSpace = at;
      // Taken before the space is added, so a line broken here does not count it when it is
      // centred or set to the right.
      widthAtSpace = width;
    }
    // A space never causes a break itself, and a word with no space before it on its line runs
    // past the box. With 12 units a character and a limit of 100, the last letter of "aaaa bbbb"
    // would reach 108, so the first line ends at the space with a width of 48.
    if (wrap && width + advance > maxWidth && cp != U' ' && lastSpace != std::string_view::npos) {
      lines[count++] = Line{lineBegin, lastSpace, widthAtSpace};
      lineBegin = lastSpace + 1;
      // Measure what already sits after the space again, now on the new line.
      width = LineWidth(atlas, text.substr(lineBegin, at - lineBegin), 1.0f) * scale;
      lastSpace = std::string_view::npos;
    }
    width += advance;
  }
  // A final '\n' adds no empty line after it: "a\n" is one line. Empty text still gives one, so
  // the count is at least 1.
  if (count < kMaxLines && (lineBegin < text.size() || count == 0)) {
    lines[count++] = Line{lineBegin, text.size(), width};
  }
  return count;
}

}  // namespace

// Relies on the alignments being numbered in rows of three, left to right and top to bottom, in
// the order of HAlign and VAlign: 5 gives Right and Middle.
void SplitAlignment(TextAlignment alignment, HAlign& h, VAlign& v) {
  const int a = static_cast<int>(alignment);
  h = static_cast<HAlign>(a % 3);
  v = static_cast<VAlign>(a / 3);
}

void SplitAnchor(TextAnchor anchor, VAlign& v) {
  v = static_cast<VAlign>(static_cast<int>(anchor) / 3);
}

float LineWidth(GlyphAtlas& atlas, std::string_view line, float size) {
  const float scale = size / static_cast<float>(GlyphAtlas::kPixelSize);
  float width = 0;
  for (std::size_t i = 0; i < line.size();) {
    const char32_t cp = NextCodepoint(line, i);
    width += atlas.Get(cp == U'\t' ? U' ' : cp).advance * scale;
  }
  return width;
}

void DrawText(QuadBatch& batch, GlyphAtlas& atlas, const Mat4& model, std::string_view text,
              const TextBlock& block, Color color) {
  if (text.empty() || !atlas.hasFont() || block.size <= 0) return;
  const float scale = block.size / static_cast<float>(GlyphAtlas::kPixelSize);
  std::array<Line, kMaxLines> lines;
  const std::size_t count =
      BreakLines(atlas, text, scale, block.wrap, block.box.max.x - block.box.min.x, lines);
  const float advance = block.lineAdvance > 0 ? block.lineAdvance : atlas.lineSkip() * scale;
  // The last line adds its glyph height rather than a full advance: three lines with an advance of
  // 24 and a height of 20 take 68.
  const float total = static_cast<float>(count - 1) * advance + atlas.height() * scale;
  float top = block.box.max.y;
  // y points up, so top is the upper edge. A block of 68 in a box from 0 to 100 starts at 84,
  // which leaves 16 above and below.
  if (block.v == VAlign::Middle) top = (block.box.min.y + block.box.max.y + total) * 0.5f;
  if (block.v == VAlign::Bottom) top = block.box.min.y + total;

  for (std::size_t n = 0; n < count; ++n) {
    const Line& line = lines[n];
    float x = block.box.min.x;
    if (block.h == HAlign::Center) x = (block.box.min.x + block.box.max.x - line.width) * 0.5f;
    if (block.h == HAlign::Right) x = block.box.max.x - line.width;
    const float lineTop = top - static_cast<float>(n) * advance;
    for (std::size_t i = line.begin; i < line.end;) {
      const char32_t cp = NextCodepoint(text, i);
      const Glyph& g = atlas.Get(cp == U'\t' ? U' ' : cp);
      if (g.drawable) {
        const Vec2 min(x, lineTop - g.size.y * scale), max(x + g.size.x * scale, lineTop);
        // The quad's min corner is at the bottom left, so it takes the left u with the bottom v.
        batch.Add(model, min, max, Vec2(g.uvTopLeft.x, g.uvBottomRight.y),
                  Vec2(g.uvBottomRight.x, g.uvTopLeft.y), color, atlas.texture(), TextureMode::Coverage);
      }
      // Glyphs with nothing to draw still move the pen on.
      x += g.advance * scale;
    }
  }
}

}  // namespace platform::sdl
