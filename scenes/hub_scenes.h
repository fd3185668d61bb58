// The mini-game hub "Games" and the stand-ins of the mini-games that are not built yet.
#pragma once

#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"

namespace scenes {

void BuildHubScene(platform::Scene& scene);

// The full-screen pager of promoted apps under the toolkit `root`, hidden; the house shows it too.
platform::GameObject& BuildPromoPager(platform::Scene& scene, platform::GameObject& root);

// "Games" and one stand-in scene per mini-game still to come.
void RegisterHubScenes(platform::SceneRegistry& registry);

}  // namespace scenes
