// Linear sampling of motion keys.
#include "platform/anim/motion_keys.h"

namespace platform {

// Walks to the first key at or after `time` and blends from the key before it: keys at 1 s and 3
// s, sampled at 1.5 s, give 0.25 of the way.
Vec3 SampleMotion(std::span<const MotionKey> keys, float time) {
  if (keys.empty()) return Vec3(0);
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const MotionKey& a = keys[i - 1];
    const MotionKey& b = keys[i];
    if (time > b.time) continue;
    const float span = b.time - a.time;
    return span > 0 ? LerpUnclamped(a.value, b.value, (time - a.time) / span) : b.value;
  }
  return keys.back().value;
}

}  // namespace platform
