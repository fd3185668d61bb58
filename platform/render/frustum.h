// A view frustum as six planes, for culling boxes against a camera's view.
#pragma once

#include <array>

#include "platform/math/types.h"
#include "platform/render/bounds.h"

namespace platform {

class Frustum {
 public:
  Frustum() = default;
  // From a projection x view matrix with clip-space depth in [-w, w].
  explicit Frustum(const Mat4& viewProjection);

  // True when the box is (at least partly) inside, or too close to tell.
  bool Intersects(const Bounds& box) const;

 private:
  // (normal, distance), normals pointing inwards.
  std::array<Vec4, 6> planes_{};
};

}  // namespace platform
