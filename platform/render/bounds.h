// An axis-aligned box in world space (centre and half extents), as renderers report their extent.
#pragma once

#include <cmath>

#include "platform/math/types.h"

namespace platform {

struct Bounds {
  Vec3 center{0, 0, 0};
  // Half the size on each axis; never negative.
  Vec3 extents{0, 0, 0};

  Bounds() = default;
  Bounds(Vec3 centre, Vec3 halfSize) : center(centre), extents(halfSize) {}
  static Bounds FromMinMax(Vec3 min, Vec3 max) { return Bounds((min + max) * 0.5f, (max - min) * 0.5f); }

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }

  bool Contains(Vec3 p) const {
    const Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  void Encapsulate(Vec3 p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }

  // The box around this one after `m` (rotation, scale and translation) has been applied to it.
  Bounds Transformed(const Mat4& m) const {
    const Vec3 c(m * Vec4(center, 1.0f));
    Vec3 e(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
      e += glm::abs(Vec3(m[axis])) * extents[axis];
    }
    return Bounds(c, e);
  }
};

}  // namespace platform
