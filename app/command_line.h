// Checks of the command line that answer in words a player understands: readable number ranges and, for a
// scene name that does not exist, the list of scenes with the nearest one.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "platform/core/scene_registry.h"

namespace app {

// Accepts a whole number from `lowest` to `highest`; anything else is refused with the range in words.
CLI::Validator WholeNumberFrom(long long lowest, long long highest);

// What to tell the player about `scene` when it is not in `registry`: the nearest name and every scene.
// Empty when the scene exists.
std::string UnknownSceneText(const platform::SceneRegistry& registry, const std::string& scene);

}  // namespace app
