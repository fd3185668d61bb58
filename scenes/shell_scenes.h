// The scenes of the app shell: the logo screen, the start scene, the loading scene, the walk scene with its
// loading screen, and the ad test scene.
#pragma once

#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"

namespace scenes {

void BuildLogoScene(platform::Scene& scene);
void BuildMainScene(platform::Scene& scene);
void BuildLoadingScene(platform::Scene& scene);
void BuildWalkScene(platform::Scene& scene);
void BuildWalkLoadingScene(platform::Scene& scene);
void BuildAdsTestScene(platform::Scene& scene);

// The shell's scenes into `registry`, and the pet's link to the ad facade.
void RegisterShellScenes(platform::SceneRegistry& registry);

}  // namespace scenes
