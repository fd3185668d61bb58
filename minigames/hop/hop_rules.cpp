// Lane and swipe rules.
#include "minigames/hop/hop_rules.h"

namespace GameHop {

bool LaneRuleAllows(bool hasVictoryLane, int lanesToVictory, int lanesCreated) {
  return !hasVictoryLane || (lanesToVictory >= 1 && lanesCreated <= lanesToVictory);
}

const char* SwipeDirection(platform::Vec2 start, platform::Vec2 end, float distance) {
  // The differences are start minus end, so a positive dx means the swipe went left: with distance
  // 10, (100, 100) to (80, 130) gives dx 20 and dy -30, hence "left".
  const float dx = start.x - end.x;
  const float dy = start.y - end.y;
  const float d = distance;
  if (dx > d && dy < -d) return "left";
  if (dx < -d && dy > d) return "right";
  if (dy < -d && dx < -d) return "forward";
  if (dy > d && dx > d) return "backward";
  return nullptr;
}

}  // namespace GameHop
