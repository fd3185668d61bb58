// The simple motion the desktop draws for each animator state, since the game's models are primitive shapes
// without skeletons: the state's pose family says how it moves, its normalized time drives it. Drawing
// only; nothing here changes a transform.
#pragma once

#include "platform/anim/pose_family.h"
#include "platform/math/types.h"

namespace platform {
class Animator;
}

namespace platform::sdl {

struct Pose {
  // In the animated object's local space, applied about its origin: translate, then rotate (Euler degrees,
  // Z then X then Y), then scale.
  Vec3 offset{0, 0, 0};
  Vec3 euler{0, 0, 0};
  Vec3 scale{1, 1, 1};
  // 0 open .. 1 closed, shown through blend shape 4 of a skinned mesh.
  float blink = 0;
};

// The pose at `normalizedTime` of the state (1 per play of it); `seconds` is a free-running clock for the
// idle blink.
Pose EvaluatePose(PoseFamily family, float normalizedTime, float seconds);
Mat4 PoseMatrix(const Pose& pose);

// The pose of an enabled animator's current state, or the rest pose.
Pose PoseOf(const Animator& animator, float seconds);

}  // namespace platform::sdl
