// Registers every scene the game loads, and the game's named layers.
#pragma once

#include "platform/core/scene_registry.h"

namespace scenes {

// Fills `registry` with the game's scenes and names the layers; safe to call more than once.
void RegisterGameScenes(platform::SceneRegistry& registry);

}  // namespace scenes
