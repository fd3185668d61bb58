// Laying text out with the font's own metrics, line breaks as the UI renderer makes them.
#include "tests/scenes/text_extent.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/sdl/glyph_atlas.h"

namespace screen_checks {
namespace {

using platform::UiRect;
using platform::Vec2;

// Measures where text is inked by repeating the renderer's layout with SDL_ttf metrics. FontFor
// picks a cached Font for the raster size, and every measure taken from it is multiplied by the
// asked size over that raster size. InkRect breaks the text with BreakLines, places the lines by
// alignment and grows a box round the glyphs' ink. LineWidth sums advances for one line and also
// serves BreakLines when a word is carried over.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
struct GlyphInk {
  float advance = 0;
  // Ink box from the pen on the baseline, y up; empty for a blank.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The font at one of the renderer's raster sizes.
struct Font {
  TTF_Font* font = nullptr;
  int pixels = 0;
  std::unordered_map<char32_t, GlyphInk> glyphs;

  explicit Font(int rasterPixels) : pixels(rasterPixels) {
    // Starts the font library when it is not running. If that or the opening fails, font stays
    // null, which TextFontAvailable reports and InkRect answers with an empty box.
    if (TTF_WasInit() || TTF_Init() == 0) font = TTF_OpenFont(kFont, pixels);
  }
  const GlyphInk& Get(char32_t cp) {
    if (cp == U'\t') cp = U' ';
    if (auto it = glyphs.find(cp); it != glyphs.end()) return it->second;
    // A character the font lacks is measured as the replacement character, but cached under its
    // own code so the lookup above finds it next time.
    const char32_t shown = TTF_GlyphIsProvided32(font, cp) ? cp : U'\uFFFD';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, shown, &minx, &maxx, &miny, &maxy, &advance);
    GlyphInk g{static_cast<float>(advance)};
    if (shown != U' ' && maxx > minx && maxy > miny) {
      g.minX = static_cast<float>(minx);
      g.maxX = static_cast<float>(maxx);
      g.minY = static_cast<float>(miny);
      g.maxY = static_cast<float>(maxy);
    }
    // References to unordered_map elements survive later insertions, so the returned one stays
    // good while more glyphs are added.
    return glyphs[cp] = g;
  }
};

// The face the renderer draws text shown `size` pixels large with.
Font& FontFor(float size) {
  // Kept for the whole run and never torn down: a test may have shut the font library before exit.
  static auto* fonts = new std::unordered_map<int, Font>;
  const int pixels = platform::sdl::RasterPixels(size);
  // The Font is built, and its file opened, just when this raster size is new. Sizes that share a
  // raster size share the Font and differ by their scale.
  return fonts->try_emplace(pixels, pixels).first->second;
}

struct Line {
  std::size_t begin, end;
  float width;
};

// The renderer's line breaking: at '\n', and before a word that would pass `maxWidth`.
std::vector<Line> BreakLines(Font& font, std::string_view text, float scale, float maxWidth) {
  std::vector<Line> lines;
  std::size_t lineBegin = 0, lastSpace = std::string_view::npos;
  float width = 0, widthAtSpace = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    const char32_t cp = platform::sdl::NextCodepoint(text, i);
    if (cp == U'\n') {
      lines.push_back({lineBegin, at, width});
      lineBegin = i;
      width = 0;
      lastSpace = std::string_view::npos;
      continue;
    }
    const float advance = font.Get(cp).advance * scale;
    if (cp == U' ') {
      lastSpace = at;
      widthAtSpace = width;
    }
    // A space never forces a break, and a word with no space before it on its line runs past
    // maxWidth unbroken.
    if (width + advance > maxWidth && cp != U' ' && lastSpace != std::string_view::npos) {
      lines.push_back({lineBegin, lastSpace, widthAtSpace});
      lineBegin = lastSpace + 1;
      width = LineWidth(text.substr(lineBegin, at - lineBegin), scale * static_cast<float>(font.pixels));
      lastSpace = std::string_view::npos;
    }
    width += advance;
  }
  // A newline at the very end adds no blank last line, while empty text still yields one line.
  if (lineBegin < text.size() || lines.empty()) lines.push_back({lineBegin, text.size(), width});
  return lines;
}

}  // namespace

bool TextFontAvailable() {
  return FontFor(32).font != nullptr;
}

float LineWidth(std::string_view line, float size) {
  Font& font = FontFor(size);
  const float scale = size / static_cast<float>(font.pixels);
  float width = 0;
  for (std::size_t i = 0; i < line.size();)
    width += font.Get(platform::sdl::NextCodepoint(line, i)).advance * scale;
  return width;
}

UiRect InkRect(std::string_view text, float size, const UiRect& box, platform::TextAlignment alignment) {
  if (text.empty() || size <= 0) return {};
  Font& font = FontFor(size);
  if (!font.font) return {};
  const float scale = size / static_cast<float>(font.pixels);
  const std::vector<Line> lines = BreakLines(font, text, scale, box.max.x - box.min.x);
  const float advance = static_cast<float>(TTF_FontLineSkip(font.font)) * scale;
  // Line skips lie between lines and the last line adds a full font height: three lines with a
  // skip of 20 and a height of 18 make 58.
  const float total =
      static_cast<float>(lines.size() - 1) * advance + static_cast<float>(TTF_FontHeight(font.font)) * scale;
  // The alignment is read as a three by three grid: the quotient by 3 gives top, middle or bottom,
  // the remainder left, centre or right. Value 5 is middle right.
  const int a = static_cast<int>(alignment);
  float top = box.max.y;
  // With y up, a box from 0 to 100 and a total of 40 put the top at 70, leaving 30 above and
  // below.
  if (a / 3 == 1) top = (box.min.y + box.max.y + total) * 0.5f;
  if (a / 3 == 2) top = box.min.y + total;
  const float ascent = static_cast<float>(TTF_FontAscent(font.font)) * scale;
  // Starts inside out so the first inked glyph sets both corners. If no glyph has ink, it stays
  // inverted and counts as empty at the end.
  UiRect ink{Vec2(1e30f), Vec2(-1e30f)};
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    float x = box.min.x;
    if (a % 3 == 1) x = (box.min.x + box.max.x - line.width) * 0.5f;
    if (a % 3 == 2) x = box.max.x - line.width;
    const float baseline = top - static_cast<float>(n) * advance - ascent;
    for (std::size_t i = line.begin; i < line.end;) {
      const GlyphInk& g = font.Get(platform::sdl::NextCodepoint(text, i));
      if (g.maxX > g.minX) {
        ink.min = glm::min(ink.min, Vec2(x + g.minX * scale, baseline + g.minY * scale));
        ink.max = glm::max(ink.max, Vec2(x + g.maxX * scale, baseline + g.maxY * scale));
      }
      x += g.advance * scale;
    }
  }
  return ink.empty() ? UiRect{} : ink;
}

}  // namespace screen_checks
