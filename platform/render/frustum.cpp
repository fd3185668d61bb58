// Frustum planes from a matrix (rows added and subtracted) and the box test.
#include "platform/render/frustum.h"

#include <cmath>

namespace platform {

Frustum::Frustum(const Mat4& m) {
  const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (Vec4& p : planes_) {
    const float length = glm::length(Vec3(p));
    if (length > 0) p /= length;
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const Vec4& p : planes_) {
    const Vec3 n(p);
    const float reach = glm::dot(box.extents, glm::abs(n));
    if (glm::dot(n, box.center) + p.w + reach < 0) return false;
  }
  return true;
}

}  // namespace platform
