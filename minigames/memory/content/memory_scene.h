// "GameMemory": the memory card table.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildMemoryScene(platform::Scene& scene);

}  // namespace scenes
