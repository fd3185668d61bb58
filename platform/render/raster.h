// A tiny software rasteriser: flat-coloured triangles in clip space into an RGB image with a depth buffer.
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/render/image.h"

namespace platform {

class SoftwareRaster {
 public:
  // Draws into `image` (RGB or RGBA), which must outlive it.
  explicit SoftwareRaster(Image& image);

  void Clear(Color color);
  // Clip-space corners (depth in [-w, w]); both windings are drawn. Opaque triangles test and write depth;
  // blended ones are mixed in by the colour's alpha, test depth and leave it unchanged.
  void DrawTriangle(const Vec4& a, const Vec4& b, const Vec4& c, Color color, bool blend);

 private:
  void Fill(const Vec3* screen, Color color, bool blend);

  Image& image_;
  std::vector<float> depth_;
};

}  // namespace platform
