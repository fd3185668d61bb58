// Extent of TextMesh.
#include "platform/render/text_mesh.h"

#include <algorithm>

#include "platform/core/transform.h"

namespace platform {

// Estimates the text's rectangle from its line count, its longest line and a fixed glyph aspect,
// then places it around the origin by the anchor.
float TextMesh::lineHeight() const {
  return characterSize * static_cast<float>(fontSize > 0 ? fontSize : kDefaultFontSize) / 10.0f;
}

void TextMesh::LocalRect(Vec2& min, Vec2& max) const {
  int lines = text.empty() ? 0 : 1;
  int longest = 0, current = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      // A newline at the end also counts as a line.
      ++lines;
      current = 0;
    } else if ((c & 0xC0) != 0x80) {  // count code points, not UTF-8 continuation bytes
      longest = std::max(longest, ++current);
    }
  }
  const float h = lineHeight();
  // Spacing applies between lines only: three lines of height 2 at spacing 1.5 are 2 * (1 + 2 *
  // 1.5) = 8 tall.
  const Vec2 s(static_cast<float>(longest) * h * kGlyphAspect,
               lines > 0 ? h * (1 + static_cast<float>(lines - 1) * lineSpacing) : 0.0f);
  // Relies on the enum's row-by-row order: MiddleRight is 5, so column 2 and row 1.
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  min.x = -s.x * 0.5f * static_cast<float>(column);
  min.y = -s.y * (1.0f - 0.5f * static_cast<float>(row));
  max = min + s;
}

Bounds TextMesh::bounds() const {
  Vec2 min, max;
  LocalRect(min, max);
  return Bounds::FromMinMax(Vec3(min, 0), Vec3(max, 0)).Transformed(transform().localToWorldMatrix());
}

}  // namespace platform
