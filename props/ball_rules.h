// The ball play's pure rules: the launch velocity of a throw and which tint the catch marker takes.
#pragma once

#include "platform/math/types.h"

namespace ball_rules {

// The launch velocity, in the ball's own axes (x and z opposite to the world's), that carries a ball from
// `a` to `b` in `t` seconds under vertical acceleration `g`.
inline platform::Vec3 LaunchSpeed(platform::Vec3 a, platform::Vec3 b, float t, float g) {
  return {(a.x - b.x) / t, (b.y - a.y) / t - g * t / 2, (a.z - b.z) / t};
}

// Which marker colour a returning ball at depth `z` asks for, with `z0` the throw point's depth: 1 near,
// 2 middle, 3 far, 0 in front of the throw point (no change).
inline int MarkerTint(float z, float z0) {
  if (z >= z0 && z <= z0 + 0.4f) return 1;
  if (z >= z0 + 0.4f && z <= z0 + 1) return 2;
  if (z >= z0 + 1) return 3;
  return 0;
}

}  // namespace ball_rules
