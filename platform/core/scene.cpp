// Scene object creation and look-ups.
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace platform {

// Owns the objects of one scene in a flat list and answers look-ups by scanning it, so the first
// match in list order wins. The hierarchy itself lives in the transforms; the list holds roots and
// children alike. Name, path and tag look-ups pass over inactive objects and those whose
// destruction is requested. Objects are held by unique_ptr, so their addresses stay the same when
// the list grows or Adopt hands them to another scene.
Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string objectName, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*engine_, *this, std::move(objectName))));
  GameObject& go = *objects_.back();
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

void Scene::Adopt(GameObject& root) {
  if (&root.scene() == this) return;
  // Collects the whole subtree first, breadth-first, with the list serving as its own queue.
  // Parents therefore come before their children in the new scene's list.
  std::vector<GameObject*> subtree{&root};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
  }
  for (GameObject* go : subtree) {
    // Looked up for each object through its own scene_, which is why scene_ is updated after the
    // move and not before.
    std::vector<std::unique_ptr<GameObject>>& from = go->scene_->objects_;
    auto it = std::find_if(from.begin(), from.end(),
                           [go](const std::unique_ptr<GameObject>& owned) { return owned.get() == go; });
    if (it == from.end()) continue;
    objects_.push_back(std::move(*it));
    from.erase(it);
    go->scene_ = this;
  }
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  bool fromRoot = nameOrPath.front() == '/';
  if (fromRoot) nameOrPath.remove_prefix(1);
  std::size_t slash = nameOrPath.find('/');
  // A bare name matches an object at any depth. "/Name" has no further slash either, but goes on
  // to the path search below, which then accepts roots alone.
  if (slash == std::string_view::npos && !fromRoot) {
    for (const auto& go : objects_) {
      if (go->activeInHierarchy() && !go->IsDestroyRequested() && go->name == nameOrPath) return go.get();
    }
    return nullptr;
  }
  std::string_view rootName = nameOrPath.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  for (const auto& go : objects_) {
    // Without a leading slash the first name may belong to any object, not just a root. A
    // candidate whose remaining path leads nowhere, or to an inactive object, does not end the
    // search: the next object of that name is tried.
    if ((fromRoot && go->transform().parent()) || go->name != rootName || go->IsDestroyRequested()) continue;
    Transform* found = go->transform().Find(rest);
    if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& go : objects_) {
    if (go->activeInHierarchy() && !go->IsDestroyRequested() && go->tag == tag) return go.get();
  }
  return nullptr;
}

void Scene::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (const auto& go : objects_) {
    if (go->activeInHierarchy() && !go->IsDestroyRequested() && go->tag == tag) out.push_back(go.get());
  }
}

// Unlike the look-ups above, this includes inactive objects and those awaiting destruction.
// Results are appended; `out` is not cleared.
void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
  for (const auto& go : objects_) {
    if (!go->transform().parent()) out.push_back(go.get());
  }
}

}  // namespace platform
