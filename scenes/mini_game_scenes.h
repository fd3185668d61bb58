// The built mini-game scenes, registered under the names the hub's buttons carry.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

// "GameMemory": the memory card table.
void BuildMemoryScene(platform::Scene& scene);
// "GameMath": the arithmetic quiz.
void BuildQuizScene(platform::Scene& scene);

}  // namespace scenes
