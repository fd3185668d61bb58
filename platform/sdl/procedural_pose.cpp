// Pose families and their curves.
#include "platform/sdl/procedural_pose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/animator.h"
#include "platform/anim/name_hash.h"
#include "platform/math/rotation.h"

namespace platform::sdl {
namespace {

// Turns an animator's current state into a small motion. PoseOf finds the state playing on layer
// 0, ClassifyState picks a family from its name or tag, EvaluatePose computes the offset,
// rotation, scale and blink, and PoseMatrix turns those into a local matrix. Nothing is kept
// between calls. Normalized time drives the motions tied to a play of the state, while the
// free-running seconds drive breathing, talking and the idle blink.
constexpr float kTwoPi = 6.2831853f;

// Words must be in lower case, because Contains lowers only the text it searches.
struct Word {
  std::string_view word;
  PoseKind kind;
};

// Checked in order, so "sleep" wins over "idle" in "idle_sleep".
constexpr Word kWords[] = {
    {"sleep", PoseKind::Sleep},   {"blink", PoseKind::Blink},   {"eye", PoseKind::Blink},
    {"jump", PoseKind::Bounce},   {"hop", PoseKind::Bounce},    {"happy", PoseKind::Bounce},
    {"bounce", PoseKind::Bounce}, {"turn", PoseKind::Turn},     {"spin", PoseKind::Turn},
    {"roll", PoseKind::Turn},     {"rotate", PoseKind::Turn},   {"touch", PoseKind::Squash},
    {"click", PoseKind::Squash},  {"hit", PoseKind::Squash},    {"squash", PoseKind::Squash},
    {"poke", PoseKind::Squash},   {"tickle", PoseKind::Wag},    {"wag", PoseKind::Wag},
    {"shake", PoseKind::Wag},     {"dance", PoseKind::Wag},     {"swing", PoseKind::Wag},
    {"walk", PoseKind::Walk},     {"move", PoseKind::Walk},     {"run", PoseKind::Walk},
    {"speak", PoseKind::Talk},    {"talk", PoseKind::Talk},     {"say", PoseKind::Talk},
    {"listen", PoseKind::Tilt},   {"hear", PoseKind::Tilt},     {"think", PoseKind::Tilt},
    {"idle", PoseKind::Breathe},  {"stand", PoseKind::Breathe}, {"wait", PoseKind::Breathe},
    {"rest", PoseKind::Rest},     {"still", PoseKind::Rest},    {"stop", PoseKind::Rest},
    {"static", PoseKind::Rest},   {"default", PoseKind::Rest},  {"empty", PoseKind::Rest},
};

// Matches anywhere, ignoring word boundaries, so "hop" is also found in "Shopping". The loop bound
// is a sum because text.size() - word.size() would wrap around for a text shorter than the word.
bool Contains(std::string_view text, std::string_view word) {
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k) {
      same = std::tolower(static_cast<unsigned char>(text[i + k])) == word[k];
    }
    if (same) return true;
  }
  return false;
}

// Table order decides, not position in the text: "idle_jump" gives Bounce because "jump" comes
// before "idle" in kWords. Without a match, `out` keeps its value.
bool Classify(std::string_view text, PoseKind& out) {
  for (const Word& w : kWords) {
    if (Contains(text, w.word)) {
      out = w.kind;
      return true;
    }
  }
  return false;
}

// 0 → 1 → 0 over one play.
float Hump(float t) {
  return std::sin(3.14159265f * std::clamp(t, 0.0f, 1.0f));
}

// The fractional part of a looping state's time.
float Phase(float t) {
  return t - std::floor(t);
}

}  // namespace

PoseKind ClassifyState(std::string_view name, std::string_view tag) {
  // Unnamed states, and those that say they hold still, do not move.
  if (name.empty()) return PoseKind::Rest;
  PoseKind kind = PoseKind::Rest;
  // The whole table is tried on the name before the tag is looked at, so name "idle" with tag
  // "sleep" gives Breathe.
  if (Classify(name, kind) || Classify(tag, kind)) return kind;
  constexpr PoseKind kFallback[] = {PoseKind::Bounce, PoseKind::Turn, PoseKind::Squash, PoseKind::Wag,
                                    PoseKind::Tilt};
  const auto h = static_cast<std::uint32_t>(HashName(name));
  // The remainder is 0 to 4, one per fallback. Changing the list's length or order gives unmatched
  // names other motions.
  return kFallback[h % (sizeof(kFallback) / sizeof(kFallback[0]))];
}

Pose EvaluatePose(PoseKind kind, float normalizedTime, float seconds) {
  Pose p;
  const float t = std::max(0.0f, normalizedTime);
  const float phase = Phase(t);
  // An idle creature blinks for 0.15 s every 3.2 s.
  const float idleBlink = Phase(seconds / 3.2f) * 3.2f < 0.15f ? 1.0f : 0.0f;
  switch (kind) {
    case PoseKind::Rest:
      break;
    case PoseKind::Breathe: {
      // One breath takes 2 s. At s = 1 the body is 1.03 high and 0.985 wide, which keeps its
      // volume nearly constant.
      const float s = std::sin(kTwoPi * seconds * 0.5f);
      p.scale = Vec3(1 - 0.015f * s, 1 + 0.03f * s, 1 - 0.015f * s);
      p.blink = idleBlink;
      break;
    }
    case PoseKind::Bounce: {
      // Two hops a play, squashing as it lands between them (not at the start or end).
      const float hop = std::fabs(std::sin(kTwoPi * phase));
      p.offset.y = 0.35f * hop;
      // At phase 0.5 hop is 0 and Hump is 1, so land is 1: height 0.82, width 1.12. Hump fades the
      // squash out at both ends of the play, where hop is 0 too.
      const float land = (1 - hop) * (1 - hop) * Hump(phase);
      p.scale = Vec3(1 + 0.12f * land, 1 - 0.18f * land, 1 + 0.12f * land);
      break;
    }
    case PoseKind::Turn:
      p.euler.y = 360.0f * phase;
      p.offset.y = 0.1f * Hump(phase);
      break;
    case PoseKind::Squash: {
      const float h = Hump(t < 1 ? t : phase);
      p.scale = Vec3(1 + 0.2f * h, 1 - 0.3f * h, 1 + 0.2f * h);
      // The sine passes 0.5 from 1/6 to 5/6 of the play, so the eyes are shut for the middle two
      // thirds.
      p.blink = h > 0.5f ? 1.0f : 0.0f;
      break;
    }
    case PoseKind::Wag:
      p.euler.z = 18.0f * std::sin(kTwoPi * 2.0f * phase);
      p.euler.y = 10.0f * std::sin(kTwoPi * phase);
      break;
    case PoseKind::Walk:
      p.offset.y = 0.08f * std::fabs(std::sin(kTwoPi * 2.0f * phase));
      p.euler.z = 6.0f * std::sin(kTwoPi * 2.0f * phase);
      break;
    case PoseKind::Sleep: {
      const float s = std::sin(kTwoPi * seconds * 0.25f);
      p.scale = Vec3(1.08f, 0.85f + 0.03f * s, 1.08f);
      p.euler.z = 12.0f;
      p.blink = 1;
      break;
    }
    case PoseKind::Talk: {
      const float s = std::fabs(std::sin(kTwoPi * 3.0f * seconds));
      p.scale = Vec3(1 + 0.04f * s, 1 + 0.08f * s, 1 + 0.04f * s);
      break;
    }
    case PoseKind::Tilt:
      // Uses t, not phase: the tilt peaks at 14 degrees a quarter of the way through, is level
      // again by half, and does not repeat when the state loops.
      p.euler.z = 14.0f * Hump(std::min(t * 2.0f, 1.0f));
      p.blink = idleBlink;
      break;
    case PoseKind::Blink:
      p.blink = Hump(t < 1 ? t : phase);
      break;
  }
  return p;
}

Mat4 PoseMatrix(const Pose& pose) {
  // The rightmost factor acts first, so a squash follows the object's own axes and the offset is
  // neither scaled nor turned.
  return glm::translate(Mat4(1), pose.offset) * glm::mat4_cast(QuatFromEuler(pose.euler)) *
         glm::scale(Mat4(1), pose.scale);
}

Pose PoseOf(const Animator& animator, float seconds) {
  const auto& controller = animator.controller();
  if (!controller || !animator.isActiveAndEnabled()) return Pose{};
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  if (!info.valid) return Pose{};
  for (const AnimatorState& state : controller->desc().states) {
    // The state info identifies the state by hash, so the names are hashed again to find its
    // description; the first match wins.
    if (HashName(state.name) == info.shortNameHash) {
      return EvaluatePose(ClassifyState(state.name, state.tag), info.normalizedTime, seconds);
    }
  }
  return Pose{};
}

}  // namespace platform::sdl
