// SpriteRenderer: a flat picture in the object's XY plane, tinted by a colour and ordered by sortingOrder.
#pragma once

#include <string>

#include "platform/math/types.h"
#include "platform/render/picture_symbol.h"
#include "platform/render/renderer.h"

namespace platform {

// A picture by name (the desktop renderer looks it up) with its size in pixels.
struct Sprite {
  std::string name;
  Vec2 pixelSize{100, 100};
  float pixelsPerUnit = 100;
  // Where the object's origin sits on the picture, (0, 0) bottom-left to (1, 1) top-right.
  Vec2 pivot{0.5f, 0.5f};
  // Drawn on the picture's face; None leaves it plain.
  PictureSymbol symbol = PictureSymbol::None;

  bool empty() const { return name.empty(); }
};

class SpriteRenderer : public Renderer {
 public:
  // Empty: nothing is drawn and the renderer is never visible.
  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // World size of the picture; zero means its pixel size over pixels per unit.
  Vec2 drawSize{0, 0};

  RendererKind kind() const override { return RendererKind::Sprite; }
  Bounds bounds() const override;
  bool hasGeometry() const override { return !sprite.empty(); }
  Color drawColor() const override { return color; }
  bool transparent() const override { return true; }

  Vec2 size() const;
  // The picture's rectangle in local XY (flips mirror it about the pivot).
  void LocalRect(Vec2& min, Vec2& max) const;
};

}  // namespace platform
