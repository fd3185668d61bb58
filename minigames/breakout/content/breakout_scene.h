// "GameBreakOut", the brick breaker: the board seen from above on the physics world.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildBreakOutScene(platform::Scene& scene);

}  // namespace scenes
