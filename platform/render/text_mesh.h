// TextMesh: a line or lines of text in the object's XY plane. Headless, its extent is estimated from the
// character count; the desktop renderer lays out real glyphs in the same rectangle.
#pragma once

#include <string>

#include "platform/math/types.h"
#include "platform/render/renderer.h"
#include "platform/render/text_anchor.h"

namespace platform {

// How the lines of a multi-line text line up with each other.
enum class TextLineAlignment { Left, Center, Right };

class TextMesh : public Renderer {
 public:
  // UTF-8; '\n' starts a new line.
  std::string text;
  Color color = Color::White();
  // A line is characterSize x fontSize / 10 world units tall; fontSize 0 means the default, 10.
  float characterSize = 1;
  int fontSize = 0;
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextLineAlignment alignment = TextLineAlignment::Left;

  static constexpr int kDefaultFontSize = 10;
  // Average glyph width as a share of the line height, for the estimate.
  static constexpr float kGlyphAspect = 0.55f;

  RendererKind kind() const override { return RendererKind::Text; }
  Bounds bounds() const override;
  bool hasGeometry() const override { return !text.empty(); }
  Color drawColor() const override { return color; }
  bool transparent() const override { return true; }

  float lineHeight() const;
  // The text's rectangle in local XY, placed by the anchor.
  void LocalRect(Vec2& min, Vec2& max) const;
};

}  // namespace platform
