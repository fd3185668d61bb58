// Headings, run lengths and the turn.
#include "minigames/veer/veer_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"

namespace GameVeer {

float NextHeading(const std::vector<float>& directions, int& index, float current) {
  if (directions.empty()) return current == 0 ? 90.0f : 0.0f;
  index += 1;
  if (index < 0 || index >= static_cast<int>(directions.size())) index = 0;
  return directions[static_cast<std::size_t>(index)];
}

int RunLength(float draw) {
  // The default rounding mode rounds halves to even.
  return static_cast<int>(std::nearbyint(draw));
}

float SteerYaw(float yaw, float heading, float dt, float turnSpeed) {
  if (std::fabs(platform::DeltaAngle(yaw, heading)) <= 5) return heading;
  return yaw + (heading - yaw) * std::min(1.0f, dt * turnSpeed);
}

}  // namespace GameVeer
