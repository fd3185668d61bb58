// Walking the registered scenes.
#include "tests/scenes/scene_walk.h"

#include "platform/core/scene_registry.h"

namespace screen_checks {

std::vector<std::string> RegisteredScenes() {
  const platform::SceneRegistry& registry = platform::SceneRegistry::Global();
  std::vector<std::string> scenes;
  // Lists what is registered at the time of the call, in registry order.
  for (int i = 0; i < registry.count(); ++i) scenes.emplace_back(registry.NameAt(i));
  return scenes;
}

bool Rest(platform::testing::Harness& h, const std::string& scene) {
  if (!h.LoadScene(scene)) return false;
  h.StepSeconds(kRestSeconds);
  // False therefore has two causes: the scene did not load, or another is active after the wait.
  return h.ActiveSceneName() == scene;
}

}  // namespace screen_checks
