// Prefab: a named factory that builds a fresh object tree; Engine::Instantiate makes copies from it.
#pragma once

#include <functional>
#include <string>

namespace platform {

class GameObject;

struct Prefab {
  std::string name;
  // Fills the new root object (components, children, configuration). Awake runs after it returns.
  std::function<void(GameObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
