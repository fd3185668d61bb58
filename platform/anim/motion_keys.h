// Keyframed local position and rotation of an animator state: the small amount of real motion the game's
// animations carry (a camera's opening move), sampled linearly.
#pragma once

#include <span>

#include "platform/math/math.h"

namespace platform {

struct MotionKey {
  // Seconds into the state.
  float time = 0;
  Vec3 value{0, 0, 0};
};

// The value at `time` between the keys (sorted by time), held flat before the first and after the last.
Vec3 SampleMotion(std::span<const MotionKey> keys, float time);

}  // namespace platform
