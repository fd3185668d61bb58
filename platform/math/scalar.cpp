// The scalar helpers too long to inline.
#include "platform/math/scalar.h"

#include <algorithm>

namespace platform {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Polynomial fit of exp(-x), good for the small x a frame gives.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const float goal = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;

  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Never overshoot the real goal.
  if ((goal - current > 0.0f) == (output > goal)) {
    output = goal;
    velocity = (output - goal) / deltaTime;
  }
  return output;
}

}  // namespace platform
