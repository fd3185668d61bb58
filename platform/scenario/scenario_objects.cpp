// Finding the objects scripts name.
#include "platform/scenario/scenario_objects.h"

#include "platform/core/engine.h"

namespace platform {

GameObject* FindScenarioObject(Engine& engine, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
    for (const auto& go : scene->objects()) {
      if (go->name != first) continue;
      // An object being destroyed takes its children along: they read as destroy-requested too.
      Transform* found = go->transform().Find(rest);
      if (found && !found->gameObject().IsDestroyRequested()) return &found->gameObject();
    }
  }
  return nullptr;
}

}  // namespace platform
