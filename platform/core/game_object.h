// GameObject: a named, tagged, layered node of a scene with a Transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component.h"
#include "platform/core/message_arg.h"
#include "platform/core/transform.h"

namespace platform {

class Engine;
class Scene;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  std::string tag = "Untagged";
  // 0-31; see Layers for the names.
  int layer = 0;

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const { return *engine_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  // Adds a component; outside a scene build its Awake and OnEnable run now when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  // Searches this object and its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls operation `name` on every behaviour of this object that has it, enabled or not; nothing when this
  // object is inactive; a warning when no behaviour has it. Behaviours added during the send do not get it,
  // and it stops when a receiver deactivates the object.
  void SendMessage(std::string_view name, MessageArg arg = {});
  // SendMessage without its warning: returns how many behaviours received the call.
  int CallOperation(std::string_view name, const MessageArg& arg = {});

 private:
  friend class Engine;
  friend class Lifecycle;
  friend class Scene;
  friend class Transform;
  GameObject(Engine& engine, Scene& scene, std::string name);

  void AttachComponent(std::unique_ptr<Component> component);
  void RegisterBehaviour(Behaviour& b, bool update, bool fixedUpdate, bool lateUpdate);
  void OnParentChanged();

  Engine* engine_;
  Scene* scene_;
  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  // Marked while the engine tears this object down, so the scene drops exactly the torn-down objects.
  bool deleting_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* component = owned.get();
  AttachComponent(std::move(owned));
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    RegisterBehaviour(*component, BehaviourHooks<T>::update, BehaviourHooks<T>::fixedUpdate,
                      BehaviourHooks<T>::lateUpdate);
  }
  return component;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* c = GetComponent<T>()) return c;
  for (const Transform* child : transform().children()) {
    if (auto* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  GetComponents<T>(out);
  for (const Transform* child : transform().children()) {
    child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace platform
