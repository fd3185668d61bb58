// Component: a piece of a GameObject. Transform and every Behaviour derive from it.
#pragma once

#include "platform/core/object.h"

namespace platform {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;

  template <class T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace platform
