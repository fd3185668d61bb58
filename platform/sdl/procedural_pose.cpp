// Pose families and their curves.
#include "platform/sdl/procedural_pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/animator.h"
#include "platform/anim/name_hash.h"
#include "platform/math/rotation.h"

namespace platform::sdl {
namespace {

// Turns an animator's current state into a small matrix of motion. PoseOf looks up the state
// playing on layer 0, EvaluatePose bends the rest pose by the curve of its family, and PoseMatrix
// makes a matrix of the result. Two clocks drive the curves: normalized time for motion tied to a
// play of the state, and free-running seconds for breathing, sleeping, talking and the idle blink.
// Nothing is stored between calls, so equal inputs give equal poses.
constexpr float kTwoPi = 6.2831853f;

// 0 → 1 → 0 over one play.
float Hump(float t) {
  return std::sin(3.14159265f * std::clamp(t, 0.0f, 1.0f));
}

// The fractional part of a looping state's time.
float Phase(float t) {
  // Whole numbers give 0, not 1: 2.25 gives 0.25 and 3.0 gives 0, so a loop restarts exactly at
  // its first moment.
  return t - std::floor(t);
}

}  // namespace

Pose EvaluatePose(PoseFamily family, float normalizedTime, float seconds) {
  Pose p;
  const float t = std::max(0.0f, normalizedTime);
  const float phase = Phase(t);
  // An idle creature blinks for 0.15 s every 3.2 s.
  const float idleBlink = Phase(seconds / 3.2f) * 3.2f < 0.15f ? 1.0f : 0.0f;
  switch (family) {
    case PoseFamily::Rest:
      break;
    case PoseFamily::Breathe: {
      // One breath takes 2 s; the sides shrink half as much as the height grows, which keeps the
      // volume nearly constant (1.03 × 0.985² ≈ 0.999).
      const float s = std::sin(kTwoPi * seconds * 0.5f);
      p.scale = Vec3(1 - 0.015f * s, 1 + 0.03f * s, 1 - 0.015f * s);
      p.blink = idleBlink;
      break;
    }
    case PoseFamily::Bounce: {
      // Two hops a play, squashing as it lands between them (not at the start or end).
      const float hop = std::fabs(std::sin(kTwoPi * phase));
      p.offset.y = 0.35f * hop;
      // At phase 0.5, hop is 0 and land is 1, so the scale is (1.12, 0.82, 1.12); at 0.25 the hop
      // peaks and land is 0.
      const float land = (1 - hop) * (1 - hop) * Hump(phase);
      p.scale = Vec3(1 + 0.12f * land, 1 - 0.18f * land, 1 + 0.12f * land);
      break;
    }
    case PoseFamily::Turn:
      p.euler.y = 360.0f * phase;
      p.offset.y = 0.1f * Hump(phase);
      break;
    case PoseFamily::Squash: {
      const float h = Hump(t < 1 ? t : phase);
      p.scale = Vec3(1 + 0.2f * h, 1 - 0.3f * h, 1 + 0.2f * h);
      // The eyes are shut while the hump is above a half, from 1/6 to 5/6 of the play.
      p.blink = h > 0.5f ? 1.0f : 0.0f;
      break;
    }
    case PoseFamily::Wag:
      p.euler.z = 18.0f * std::sin(kTwoPi * 2.0f * phase);
      p.euler.y = 10.0f * std::sin(kTwoPi * phase);
      break;
    case PoseFamily::Walk:
      p.offset.y = 0.08f * std::fabs(std::sin(kTwoPi * 2.0f * phase));
      p.euler.z = 6.0f * std::sin(kTwoPi * 2.0f * phase);
      break;
    case PoseFamily::Sleep: {
      const float s = std::sin(kTwoPi * seconds * 0.25f);
      p.scale = Vec3(1.08f, 0.85f + 0.03f * s, 1.08f);
      p.euler.z = 12.0f;
      p.blink = 1;
      break;
    }
    case PoseFamily::Talk: {
      const float s = std::fabs(std::sin(kTwoPi * 3.0f * seconds));
      p.scale = Vec3(1 + 0.04f * s, 1 + 0.08f * s, 1 + 0.04f * s);
      break;
    }
    case PoseFamily::Tilt:
      // Uses t rather than phase, so a looping state tilts once: 14 degrees at t = 0.25, level
      // again from 0.5 on.
      p.euler.z = 14.0f * Hump(std::min(t * 2.0f, 1.0f));
      p.blink = idleBlink;
      break;
    case PoseFamily::Blink:
      p.blink = Hump(t < 1 ? t : phase);
      break;
  }
  return p;
}

Mat4 PoseMatrix(const Pose& pose) {
  // Read right to left: scaling comes first, so a squash follows the object's own axes and the
  // offset is neither turned nor scaled.
  return glm::translate(Mat4(1), pose.offset) * glm::mat4_cast(QuatFromEuler(pose.euler)) *
         glm::scale(Mat4(1), pose.scale);
}

Pose PoseOf(const Animator& animator, float seconds) {
  const auto& controller = animator.controller();
  // No controller, a disabled animator, invalid state info and a state whose name hash matches
  // nothing all end in the rest pose.
  if (!controller || !animator.isActiveAndEnabled()) return Pose{};
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  if (!info.valid) return Pose{};
  for (const AnimatorState& state : controller->desc().states) {
    if (HashName(state.name) == info.shortNameHash) {
      return EvaluatePose(state.pose, info.normalizedTime, seconds);
    }
  }
  return Pose{};
}

}  // namespace platform::sdl
