// Scene: the objects of one loaded scene, with look-ups by name, path, tag and component type.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace platform {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return *engine_; }

  // Makes an active object at the origin, under `parent` when given.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

  // An active object by name, or by a path of names from a root ("UI Root/Camera", "/UI Root/Camera").
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& go : objects_) {
      if (go->IsDestroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
      if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& go : objects_) {
      if (go->IsDestroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
      go->GetComponents<T>(out);
    }
  }
  void GetRootGameObjects(std::vector<GameObject*>& out) const;
  // Moves `root` and its descendants from their scene into this one (re-parenting, DontDestroyOnLoad).
  void Adopt(GameObject& root);

  // Every object, children included, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Lifecycle;
  friend class SceneManager;
  Engine* engine_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace platform
