// Every picture symbol is a vector icon of its own that stays inside its square; no symbol, no icon.
#include "platform/sdl/symbol_drawings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::sdl {
namespace {

struct Collect final : SymbolSink {
  void Add(const SymbolPart& part) override { parts.push_back(part); }
  std::vector<SymbolPart> parts;
};

std::vector<SymbolPart> PartsOf(PictureSymbol symbol) {
  Collect sink;
  DrawSymbol(symbol, sink);
  return sink.parts;
}

bool Same(const std::vector<SymbolPart>& a, const std::vector<SymbolPart>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].center != b[i].center || a[i].half != b[i].half || a[i].cut.shape != b[i].cut.shape)
      return false;
  }
  return true;
}

// How far from the square's middle a part reaches along either axis: an arc by the points of its stroke, a
// crescent by its disc, anything else by its turned box.
float Reach(const SymbolPart& p) {
  if (p.cut.shape == QuadShape::Crescent)
    return std::max(std::fabs(p.center.x), std::fabs(p.center.y)) + std::min(p.half.x, p.half.y);
  if (p.cut.shape == QuadShape::Arc) {
    const float r = p.half.x - p.cut.radius;
    float reach = 0;
    for (int k = -8; k <= 8; ++k) {
      const float a = p.radians + p.cut.param * static_cast<float>(k) / 8;
      const Vec2 at = p.center + r * Vec2(-std::sin(a), std::cos(a));
      reach = std::max({reach, std::fabs(at.x) + p.cut.radius, std::fabs(at.y) + p.cut.radius});
    }
    return reach;
  }
  const float c = std::fabs(std::cos(p.radians)), n = std::fabs(std::sin(p.radians));
  return std::max(std::fabs(p.center.x) + c * p.half.x + n * p.half.y,
                  std::fabs(p.center.y) + n * p.half.x + c * p.half.y);
}

TEST(SymbolDrawings, EverySymbolIsAnIconOfItsOwnInsideItsSquare) {
  std::vector<std::vector<SymbolPart>> seen;
  for (int s = 1; s <= static_cast<int>(kLastPictureSymbol); ++s) {
    SCOPED_TRACE("symbol " + std::to_string(s));
    const std::vector<SymbolPart> parts = PartsOf(static_cast<PictureSymbol>(s));
    ASSERT_FALSE(parts.empty());
    for (const SymbolPart& p : parts) EXPECT_LE(Reach(p), 1.0f) << "a part of shape " << int(p.cut.shape);
    for (const auto& other : seen) EXPECT_FALSE(Same(parts, other));
    seen.push_back(parts);
  }
}

TEST(SymbolDrawings, NoSymbolDrawsNothing) {
  EXPECT_TRUE(PartsOf(PictureSymbol::None).empty());
}

}  // namespace
}  // namespace platform::sdl
