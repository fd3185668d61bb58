// A ray: an origin and a unit direction, as cameras make them and ray tests take them.
#pragma once

#include "platform/math/types.h"

namespace platform {

struct Ray {
  Ray() = default;
  // The direction is normalised; a zero direction stays zero.
  Ray(Vec3 from, Vec3 towards) : origin(from) {
    float length = glm::length(towards);
    direction = length > 0 ? towards / length : Vec3(0);
  }
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }

  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

}  // namespace platform
