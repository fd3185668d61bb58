// The simple motion the desktop draws for each animator state, since the game's models are primitive shapes
// without skeletons: a state's name (or tag) picks a pose family, its normalized time drives it. Drawing
// only; nothing here changes a transform.
#pragma once

#include <string_view>

#include "platform/math/types.h"

namespace platform {
class Animator;
}

namespace platform::sdl {

enum class PoseKind { Rest, Breathe, Bounce, Turn, Squash, Wag, Walk, Sleep, Talk, Tilt, Blink };

// The family for a state: known words in the name or tag first ("idle", "jump", "touch", "walk", "rest",
// ...), else one picked by the name's hash so that different states still look different. An empty name
// rests.
PoseKind ClassifyState(std::string_view name, std::string_view tag);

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
Pose EvaluatePose(PoseKind kind, float normalizedTime, float seconds);
Mat4 PoseMatrix(const Pose& pose);

// The pose of an enabled animator's current state, or the rest pose.
Pose PoseOf(const Animator& animator, float seconds);

}  // namespace platform::sdl
