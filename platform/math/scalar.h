// Scalar helpers with the semantics game code expects from an engine: clamped lerps, angle wrapping,
// ties-to-even rounding, and Sign(0) == 1.
#pragma once

#include <cfloat>
#include <climits>
#include <cmath>

namespace platform {

inline float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float value) {
  return value >= 0.0f ? 1.0f : -1.0f;
}

// Equal within a relative tolerance, or within a few float epsilons near zero.
inline bool Approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, FLT_EPSILON * 8.0f);
}

// Nearest integer value, halfway cases to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the FPU mode.
inline float Round(float value) {
  const float down = std::floor(value);
  const float fraction = value - down;
  if (fraction > 0.5f) return down + 1.0f;
  if (fraction < 0.5f) return down;
  return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

namespace detail {
// Out-of-range values saturate and NaN gives 0, where a bare cast would be undefined.
inline int SaturateToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}
}  // namespace detail

inline int RoundToInt(float value) {
  return detail::SaturateToInt(Round(value));
}
inline int FloorToInt(float value) {
  return detail::SaturateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
  return detail::SaturateToInt(std::ceil(value));
}

// a + (b - a) * t with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

// Moves towards `target` by at most `maxDelta`, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Wraps `t` into [0, length]. A non-positive length gives 0.
inline float Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Goes back and forth between 0 and `length` as `t` grows.
inline float PingPong(float t, float length) {
  const float wrapped = Repeat(t, length * 2.0f);
  return length - std::fabs(wrapped - length);
}

// Shortest signed difference from `current` to `target`, in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// Interpolates angles in degrees the short way round; t clamped to [0, 1]. The result is not wrapped.
inline float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

// MoveTowards for angles in degrees: goes the short way round and lands exactly on `target`.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards `target`: reaches it in about `smoothTime` seconds, at most `maxSpeed`
// units a second. `velocity` carries the state between calls. A non-positive deltaTime changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace platform
