// The mini-game hub "Games" and the stand-ins of the mini-games that are not built yet.
#pragma once

#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"

namespace scenes {

void BuildHubScene(platform::Scene& scene);

// "Games" and one stand-in scene per mini-game still to come.
void RegisterHubScenes(platform::SceneRegistry& registry);

}  // namespace scenes
