// The platform jumper's pure rules.
#include "minigames/jumper/jump_rules.h"

namespace GameJump::jump_rules {

// Turns a platform's speed into a spawn delay by unclamped linear interpolation, where equal speed
// limits give `maxInterval`, and its type into points.
float SpawnInterval(float speed, float minSpeed, float maxSpeed, float maxInterval, float minInterval) {
  const float f = maxSpeed > minSpeed ? (speed - minSpeed) / (maxSpeed - minSpeed) : 0;
  return maxInterval + (minInterval - maxInterval) * f;
}

int LandingScore(PlatformType type) {
  return static_cast<int>(type) + 1;
}

}  // namespace GameJump::jump_rules
