// The platform jumper's pure rules, reachable by tests without a scene.
#pragma once

#include "minigames/jumper/jump_types.h"

namespace GameJump::jump_rules {

// Seconds between a row's platforms: the slowest row waits `maxInterval`, the fastest `minInterval`, and
// speeds between them in proportion.
float SpawnInterval(float speed, float minSpeed, float maxSpeed, float maxInterval, float minInterval);

// Points for landing on a platform of `type`.
int LandingScore(PlatformType type);

}  // namespace GameJump::jump_rules
