// Size and bounds of SpriteRenderer.
#include "platform/render/sprite_renderer.h"

#include "platform/core/transform.h"

namespace platform {

// Works out the sprite's rectangle around its pivot and turns it into world bounds; drawSize
// counts only when both its sides are positive.
Vec2 SpriteRenderer::size() const {
  if (drawSize.x > 0 && drawSize.y > 0) return drawSize;
  const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
  return sprite.pixelSize / ppu;
}

void SpriteRenderer::LocalRect(Vec2& min, Vec2& max) const {
  const Vec2 s = size();
  Vec2 pivot = sprite.pivot;
  // With width 4 and pivot 0.25 the rectangle runs from -1 to 3; flipped, from -3 to 1.
  if (flipX) pivot.x = 1 - pivot.x;
  if (flipY) pivot.y = 1 - pivot.y;
  min = -pivot * s;
  max = (Vec2(1) - pivot) * s;
}

Bounds SpriteRenderer::bounds() const {
  Vec2 min, max;
  LocalRect(min, max);
  return Bounds::FromMinMax(Vec3(min, 0), Vec3(max, 0)).Transformed(transform().localToWorldMatrix());
}

}  // namespace platform
