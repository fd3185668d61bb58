// The controller's pure rules, kept apart so tests reach them without a scene: when another lane may be
// laid, and which hop a swipe asks for.
#pragma once

#include "platform/math/types.h"

namespace GameHop {

// Another lane may be laid when there is no victory lane, or while the victory lane is still to come (it is
// laid as lane number lanesToVictory + 1, then nothing more).
bool LaneRuleAllows(bool hasVictoryLane, int lanesToVictory, int lanesCreated);

// The hop direction of a swipe from `start` to `end` (screen pixels, y up), or nullptr. Every hop is a
// diagonal swipe with both components beyond `distance`; straight swipes move nothing.
const char* SwipeDirection(platform::Vec2 start, platform::Vec2 end, float distance);

}  // namespace GameHop
