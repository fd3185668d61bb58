// The brick breaker's pure rules: chain scores, the ball's steering and launch, the paddle's range and the
// slow-motion curves, so tests reach them without a scene.
#pragma once

#include <optional>

#include "platform/math/types.h"

namespace breakout_rules {

// Points for the next block hit: 5 for the first after a chain reset, then 5 × the blocks already hit.
int ChainScore(bool isTouched, int touchCount);

// The ball's velocity after one frame's steering: a near-sideways direction (|d.z| < m) turned to the fixed
// slope (±(1 − m), ·, ±m), and the speed held in [minSpeed, maxSpeed].
platform::Vec3 SteerVelocity(platform::Vec3 velocity, float minSpeed, float maxSpeed, float minVertical);

// The launch velocity from `ball` towards `target` on the ball's plane; without a target, towards
// (randomX, 0, |randomZ|). Never towards the paddle (z ≥ 0).
platform::Vec3 LaunchVelocity(platform::Vec3 ball, std::optional<platform::Vec3> target, float speed,
                              float randomX, float randomZ);

// Where a ray meets the horizontal plane at height `y`, when it does (ahead of its origin).
std::optional<platform::Vec3> HitHorizontalPlane(platform::Vec3 origin, platform::Vec3 direction, float y);

float ClampPaddleX(float x, float freedom);

// Ease-in-out from 1 at 0 to 0 at 1, and from 0 at 0 to 1 at 1 (t clamped to [0, 1]).
float BeginCurve(float t);
float EndCurve(float t);

}  // namespace breakout_rules
