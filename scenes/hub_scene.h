// The mini-game hub "Games".
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildHubScene(platform::Scene& scene);

}  // namespace scenes
