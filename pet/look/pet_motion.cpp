// The pet's motion per state.
#include "pet/look/pet_motion.h"

#include <algorithm>
#include <cmath>

#include "pet/strength_clock.h"
#include "platform/anim/name_hash.h"

namespace scenes {
namespace {

using platform::HashName;

// Works out the pet's pose from an animator state and its time. EvaluatePetMotion starts from a
// neutral PetMotion and lets the matching case fill it through small helpers built on shared
// curves. ApplyNeeds then reworks that result, so it has to run second and be given the same state
// hash. Nothing is remembered between calls: one-shot moves follow the play time, while breathing
// and blinking follow the free-running seconds. Many helpers assign fields outright, so where two
// touch the same field the later call wins.
constexpr float kTwoPi = 2 * platform::kPi;

// 0 -> 1 -> 0 over t in [0, 1].
float Hump(float t) {
  // The clamp gives 0 outside the range, so callers can pass shifted times such as (t - 0.3) /
  // 0.25 and get a pulse confined to t = 0.3 to 0.55.
  return std::sin(platform::kPi * std::clamp(t, 0.0f, 1.0f));
}

// Rises over the first fifth, holds, and falls over the last fifth.
float Plateau(float t) {
  return std::clamp(std::min(t, 1.0f - t) * 5.0f, 0.0f, 1.0f);
}

float Wave(float cycles, float t) {
  return std::sin(kTwoPi * cycles * t);
}

float Smooth(float t) {
  // Flat at both ends, so a turn starts and stops without a jerk: 0.25 gives 0.16, 0.5 gives 0.5.
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// A squash as the pet lands or pushes off: wider and lower by `amount`.
platform::Vec3 Squash(float amount) {
  // At 0.2 the scale is (1.12, 0.8, 1.12), which roughly keeps the volume; `amount` has to stay
  // below 1 or the height reaches zero.
  return platform::Vec3(1 + 0.6f * amount, 1 - amount, 1 + 0.6f * amount);
}

float Blink(float seconds) {
  // Shut for the first 0.15 s of each 3.2 s: at 6.5 s the phase is 0.031, or 0.1 s into the
  // period, so the eyes are shut.
  const float phase = seconds / 3.2f - std::floor(seconds / 3.2f);
  return phase * 3.2f < 0.15f ? 1.0f : 0.0f;
}

// Replaces the scale and eyesShut outright, so callers run it before their own changes to either.
// One breath takes two seconds.
void Breathe(PetMotion& m, float seconds) {
  const float s = Wave(0.5f, seconds);
  m.scale = platform::Vec3(1 - 0.015f * s, 1 + 0.03f * s, 1 - 0.015f * s);
  m.eyesShut = Blink(seconds);
}

// `hops` hops in one play, `height` high, squashing between them.
void Hops(PetMotion& m, float t, int hops, float height) {
  // Each half wave of the sine is one hop, so the pet touches the ground at t = 0, 1/hops, 2/hops
  // and so on.
  const float h = std::fabs(std::sin(platform::kPi * static_cast<float>(hops) * t));
  m.offset.y = height * h;
  // Strongest at ground contact, where h is 0. Hump removes it at the start and end of the play,
  // and hops lower than a third squash less: a height of 0.05 gives at most 0.03.
  m.scale = Squash(0.2f * (1 - h) * (1 - h) * Hump(t) * std::min(1.0f, height * 3));
}

void HeadPat(PetMotion& m, float t, float size) {
  const float on = Plateau(t);
  m.eyesShut = std::min(1.0f, 0.65f + 0.35f * size) * on;
  m.ears = (22 + 18 * size) * Wave(4 + 2 * size, t) * on;
  m.head.z = (6 + 10 * size) * Wave(1 + size, t) * on;
  m.euler.z = 5 * size * Wave(2, t) * on;
  m.scale = Squash(0.05f * Hump(t));
  m.mouth = 0.25f * on;
}

void Giggle(PetMotion& m, float t, float size) {
  const float on = Plateau(t);
  // The absolute value turns each cycle into two bounces: 6 at size 0, 8 at size 1.
  const float bounce = std::fabs(Wave(3 + size, t)) * on;
  m.offset.y = (0.1f + 0.14f * size) * bounce;
  m.scale = Squash((0.12f + 0.08f * size) * (1 - bounce) * on);
  m.euler.z = (5 + 6 * size) * Wave(6 + 2 * size, t) * on;
  m.eyesShut = (0.5f + 0.5f * size) * on;
  m.mouth = (0.5f + 0.4f * size) * on;
}

void FeetHop(PetMotion& m, float t, float lean) {
  // Crouch, spring up, land and settle.
  const float air = Hump((t - 0.2f) / 0.55f);
  m.offset.y = 0.5f * air;
  // Two pulses, peaking at t = 0.1 before take-off and at 0.875 after landing; in between it is 0,
  // so the squash and the time in the air do not overlap.
  const float crouch = t < 0.2f ? Hump(t / 0.2f) : (t > 0.75f ? Hump((t - 0.75f) / 0.25f) : 0.0f);
  m.scale = Squash(0.2f * crouch) * platform::Vec3(1, 1 + 0.08f * air, 1);
  m.euler.z = lean * 8 * air;
  m.ears = -18 * air;
  m.mouth = 0.4f * air;
}

void FaceTurn(PetMotion& m, float t, float side) {
  const float on = Smooth(Plateau(t));
  m.head.y = side * 55 * on;
  m.head.z = side * -6 * on;
  m.ears = 10 * Wave(3, t) * on;
}

void Spin(PetMotion& m, float t, float side, float turns) {
  // The play ends at the full angle instead of returning to 0, so `turns` has to be whole for the
  // pet to end facing the way it began.
  m.euler.y = side * 360 * turns * Smooth(t);
  m.offset.y = 0.15f * Hump(t);
  m.ears = -25 * Hump(t);
}

void Sway(PetMotion& m, float t, float degrees, float cycles) {
  m.euler.z = degrees * Wave(cycles, t) * Hump(t);
  // Counters half the body's roll, so it has to follow the line that sets it.
  m.head.z = -0.5f * m.euler.z;
}

void Entrance(PetMotion& m, float t) {
  // Drops in, lands with a squash and shakes its ears.
  const float fall = std::clamp(t / 0.3f, 0.0f, 1.0f);
  // Down from 1.2 to the ground by t = 0.3; halfway, at 0.15, it is already at 0.3.
  m.offset.y = 1.2f * (1 - fall) * (1 - fall);
  const float land = Hump((t - 0.3f) / 0.25f);
  m.scale = Squash(0.25f * land);
  m.ears = 25 * Wave(5, t) * Hump((t - 0.45f) / 0.55f);
}

// Lying on its side, about its feet, with its face still towards the camera.
void LieDown(PetMotion& m, float seconds, float breathRate) {
  // The rate is in breaths per second, so 0.2 means one in five seconds. eyesShut is left alone
  // here, and each caller sets it afterwards.
  const float breath = Wave(breathRate, seconds);
  m.euler = platform::Vec3(0, 0, 78);
  m.offset = platform::Vec3(0.75f, 0.42f, 0);
  m.scale = platform::Vec3(1, 1 + 0.04f * breath, 1 + 0.02f * breath);
  m.head = platform::Vec3(0, 0, -12);
  m.ears = -15;
  m.mouth = 0;
}

// A yawn of `length` seconds every `every` seconds: the head tips back, the eyes squeeze, the mouth opens
// wide.
void Yawn(PetMotion& m, float seconds, float every, float length) {
  // Time since the current period began: with `every` at 7, 15 s gives 1 s, which is inside a yawn
  // of 1.8 s.
  const float at = seconds - every * std::floor(seconds / every);
  if (at >= length) return;
  const float y = Hump(at / length);
  m.head.x -= 14 * y;
  m.eyesShut = std::max(m.eyesShut, 0.85f * y);
  m.mouth = std::max(m.mouth, 0.95f * y);
  m.scale.y += 0.05f * y;
}

bool IsResting(int stateHash) {
  // Low strength alters the pose in these states only; a new calm state has to be added here to
  // look tired or hungry.
  return stateHash == HashName("idle") || stateHash == HashName("listen") || stateHash == HashName("talk") ||
         stateHash == HashName("sit") || stateHash == HashName("lookAround") || stateHash == HashName("yawn");
}

}  // namespace

void ApplyNeeds(PetMotion& m, int stateHash, const NeedsLook& needs, float seconds) {
  // Sleep comes before eating and eating before strength, and each returns, so their poses do not
  // mix. The reset drops whatever the current state had posed.
  if (needs.sleeping) {
    m = PetMotion{};
    LieDown(m, seconds, 0.2f);
    m.eyesShut = 1;
    return;
  }
  if (needs.eating >= 0) {
    // Four chomps with the head bobbing down to the food.
    const float chomp = std::fabs(Wave(2, needs.eating));
    // The body's offset, angles and scale stay as the state left them.
    m.head.x = 16 * chomp;
    m.mouth = 0.8f * chomp;
    m.eyesShut = 0.6f;
    m.ears = 10 * Wave(4, needs.eating);
    return;
  }
  if (!IsResting(stateHash)) return;
  if (needs.strength <= pet_strength::kHungry) {
    // LieDown closes the mouth, so an opening set by the state, such as a yawn, is carried across
    // it.
    const float mouth = m.mouth;
    LieDown(m, seconds, 0.3f);
    m.eyesShut = 0.55f + 0.45f * Blink(seconds);
    m.mouth = mouth;
    return;
  }
  if (needs.strength < pet_strength::kTired) {
    // Breathing and blinking at half speed.
    const float mouth = m.mouth;
    const platform::Vec3 head = m.head;
    Breathe(m, seconds * 0.5f);
    m.head = head;
    m.mouth = mouth;
    m.ears = -14;
    // Breathe has just overwritten eyesShut, so the drooping lids come after it; Yawn then only
    // shuts them further.
    m.eyesShut = std::max(m.eyesShut, 0.3f);
    Yawn(m, seconds, 7.0f, 1.8f);
  }
}

PetMotion EvaluatePetMotion(int stateHash, float normalizedTime, float seconds) {
  PetMotion m;
  const float t = std::max(0.0f, normalizedTime);
  // `t` keeps growing past 1 for states that repeat, while `once` stops there, so a finished
  // one-shot holds its last pose.
  const float once = std::min(t, 1.0f);
  switch (stateHash) {
    case HashName("idle"):
      Breathe(m, seconds);
      break;
    case HashName("listen"):
      // Ears pricked up towards the voice and the head cocked: it is all ears.
      Breathe(m, seconds);
      m.head.z = 12 * Smooth(std::min(t * 2, 1.0f));
      m.ears = -16 * Smooth(std::min(t * 6, 1.0f));
      break;
    case HashName("sit"):  // down on its haunches, leaning back a little
      Breathe(m, seconds);
      m.offset.y = -0.12f * Smooth(std::min(t * 3, 1.0f));
      // Multiplied rather than assigned, so the breathing shows through the crouch.
      m.scale = m.scale * platform::Vec3(1.08f, 0.86f, 1.08f);
      m.euler.x = 6;
      break;
    case HashName("lookAround"):  // the head turns one way, then the other
      Breathe(m, seconds);
      // One sweep to both sides spans three plays, peaking at t = 0.75 and crossing the centre at
      // 1.5, so it needs the unclamped `t`.
      m.head.y = 38 * std::sin(platform::kPi * 2 * t / 3);
      m.ears = 8 * Wave(1, t);
      break;
    case HashName("yawn"):
      Breathe(m, seconds);
      // Play time is stretched to a period of 3, so each play holds one yawn, over its first 60
      // percent.
      Yawn(m, t * 3, 3, 1.8f);
      break;
    case HashName("talk"):
      Breathe(m, seconds);
      m.head.x = 4 * Wave(3, seconds);
      break;
    case HashName("enterGame"):
      Entrance(m, once);
      break;
    case HashName("touchHead"):
      HeadPat(m, once, 0);
      break;
    case HashName("multTouchHead"):
      HeadPat(m, once, 1);
      break;
    case HashName("touchBelly"):
      Giggle(m, once, 0);
      break;
    case HashName("multTouchBelly"):
      Giggle(m, once, 1);
      break;
    case HashName("touchFeet1"):
      FeetHop(m, once, 1);
      break;
    case HashName("touchFeet2"):
      FeetHop(m, once, -1);
      break;
    case HashName("turnFaceLeft"):
      FaceTurn(m, once, 1);
      break;
    case HashName("turnFaceRight"):
      FaceTurn(m, once, -1);
      break;
    case HashName("turnLeft"):
      Spin(m, once, 1, 1);
      break;
    case HashName("turnRight"):
      Spin(m, once, -1, 1);
      break;
    case HashName("action1"):  // wave
      Sway(m, once, 12, 2);
      m.mouth = 0.3f * Hump(once);
      break;
    case HashName("action2"):  // dance
      Hops(m, once, 6, 0.12f);
      // Sway writes only the body's and the head's roll, so it adds to the height and squash from
      // Hops.
      Sway(m, once, 15, 3);
      break;
    case HashName("action3"):  // jump
      Hops(m, once, 2, 0.7f);
      m.ears = -20 * std::fabs(Wave(2, once));
      break;
    case HashName("action5"):  // wink
      m.head.z = 10 * Hump(once);
      m.mouth = 0.3f * Hump(once);
      break;
    case HashName("action6"):  // spin
      Spin(m, once, 1, 2);
      break;
    case HashName("action7"):  // toy-car ride
      m.offset.y = 0.06f * std::fabs(Wave(4, once));
      m.euler.z = 6 * Wave(4, once);
      break;
    case HashName("action8"):  // nap
      m.scale = platform::Vec3(1.06f, 0.88f + 0.02f * Wave(0.25f, seconds), 1.06f);
      m.euler.z = 10 * Plateau(once);
      m.head.x = 12 * Plateau(once);
      break;
    case HashName("action11"):
    case HashName("action12"):  // off to fetch
      Hops(m, once, 3, 0.2f);
      m.ears = 20 * Wave(4, once);
      break;
    case HashName("action13"):
      Hops(m, once, 4, 0.3f);
      break;
    case HashName("action14"):
    case HashName("actionOther"):
      Sway(m, once, 16, 2);
      break;
    case HashName("walk"):  // a waddle, one step per half cycle
      // The fraction restarts the hops on each play; Hops fades its squash out beyond 1.
      Hops(m, t - std::floor(t), 2, 0.05f);
      // One roll cycle spans two hops, so the pet leans one way on the first and the other way on
      // the second.
      m.euler.z = 5 * Wave(1, t);
      break;
    case HashName("run"):
      Hops(m, t - std::floor(t), 1, 0.12f);
      m.euler.x = -8;
      break;
    case HashName("catch"):  // jumps for the ball
      Hops(m, once, 1, 0.6f);
      m.ears = 25 * Hump(once);
      break;
    case HashName("happy"):
      Hops(m, once, 3, 0.25f);
      m.ears = 20 * Wave(3, once);
      m.mouth = 0.4f * Hump(once);
      break;
    case HashName("bows"):  // down to the frisbee and up again
      m.euler.x = -35 * Hump(once);
      m.head.x = -15 * Hump(once);
      break;
    case HashName("action15"):
      m.head.y = 40 * Wave(2, once) * Hump(once);
      break;
    default:
      break;
  }
  return m;
}

}  // namespace scenes
