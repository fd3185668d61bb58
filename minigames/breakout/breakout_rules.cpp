// The brick breaker's pure rules.
#include "minigames/breakout/breakout_rules.h"

#include <algorithm>
#include <cmath>

namespace breakout_rules {

// Works out the brick breaker's scores, velocities, paddle range and easing from the arguments
// alone, so calls need no set order and share no state. A chain with 3 blocks already hit pays 3 *
// 5 = 15, while a reset chain pays 5 whatever the count.
int ChainScore(bool isTouched, int touchCount) {
  return isTouched ? touchCount * 5 : 5;
}

platform::Vec3 SteerVelocity(platform::Vec3 velocity, float minSpeed, float maxSpeed, float minVertical) {
  const float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z);
  // A ball at rest has no direction to steer, and dividing by its speed would spoil the vector.
  if (speed <= 0) return velocity;
  platform::Vec3 d = velocity / speed;
  const float m = minVertical;
  if (-m < d.z && d.z < m) {
    d.z = d.z < 0 ? -m : m;
    d.x = d.x < 0 ? -(1 - m) : 1 - m;
    velocity = d * speed;
  }
  if (speed < minSpeed || speed > maxSpeed) velocity = d * std::clamp(speed, minSpeed, maxSpeed);
  return velocity;
}

platform::Vec3 LaunchVelocity(platform::Vec3 ball, std::optional<platform::Vec3> target, float speed,
                              float randomX, float randomZ) {
  platform::Vec3 direction{randomX, 0, std::fabs(randomZ)};
  if (target) direction = platform::Vec3(target->x - ball.x, 0, target->z - ball.z);
  const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  // A tap right on the ball gives no direction: straight up the board.
  platform::Vec3 velocity = length > 0 ? direction / length * speed : platform::Vec3(0, 0, speed);
  // A target below the ball is mirrored up the board: a z of -6 becomes 6, while x keeps its side.
  velocity.z = std::fabs(velocity.z);
  return velocity;
}

std::optional<platform::Vec3> HitHorizontalPlane(platform::Vec3 origin, platform::Vec3 direction, float y) {
  if (std::fabs(direction.y) < 1e-6f) return std::nullopt;
  // From height 10 with direction.y = -2, the plane at 0 is met at t = 5. A negative t lies behind
  // the origin.
  const float t = (y - origin.y) / direction.y;
  if (t < 0) return std::nullopt;
  return origin + direction * t;
}

float ClampPaddleX(float x, float freedom) {
  return std::clamp(x, -freedom, freedom);
}

namespace {
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
}  // namespace

float BeginCurve(float t) {
  return 1 - Smooth(t);
}
float EndCurve(float t) {
  return Smooth(t);
}

}  // namespace breakout_rules
