// "GameJump", the platform jumper: rows of moving platforms over the water and a plush bunny that hops
// from row to row.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildJumpScene(platform::Scene& scene);

}  // namespace scenes
