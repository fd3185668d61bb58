// Scene name → builder table.
#include "platform/core/scene_registry.h"

namespace platform {

SceneRegistry& SceneRegistry::Global() {
  static SceneRegistry registry;
  return registry;
}

void SceneRegistry::Register(std::string name, Builder builder) {
  for (Entry& e : entries_) {
    if (e.name == name) {
      e.builder = std::move(builder);
      return;
    }
  }
  entries_.push_back(Entry{std::move(name), std::move(builder)});
}

int SceneRegistry::Index(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) const {
  int i = Index(name);
  return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].builder;
}

std::string_view SceneRegistry::NameAt(int index) const {
  if (index < 0 || index >= count()) return {};
  return entries_[static_cast<size_t>(index)].name;
}

}  // namespace platform
