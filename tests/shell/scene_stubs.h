// Empty stand-ins for scenes that other parts of the game build, so shell tests can switch to them by name.
#pragma once

#include <string>

#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"

namespace shell_test {

// Registers an empty scene under `name` when the game has none by that name yet.
inline void EnsureScene(const std::string& name) {
  platform::SceneRegistry& registry = platform::SceneRegistry::Global();
  if (!registry.Has(name)) registry.Register(name, [](platform::Scene&) {});
}

}  // namespace shell_test
