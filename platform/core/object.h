// The root of everything a scene holds, and Ref<T>: a reference that reads as null once its target is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Object;

namespace detail {
// Shared between an object and the Refs to it; the object clears it when it is destroyed.
struct Anchor {
  Object* target = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;

  std::int64_t GetInstanceID() const { return id_; }
  // True once Destroy has been requested for this object (it lives on until the end of the frame).
  bool IsDestroyRequested() const { return destroyRequested_; }

 protected:
  friend class Lifecycle;
  friend class GameObject;
  template <class T>
  friend class Ref;

  void MarkDestroyRequested() { destroyRequested_ = true; }
  // Called just before the object's memory goes away: every Ref to it reads null from now on.
  void DetachRefs() { anchor_->target = nullptr; }

  std::shared_ptr<detail::Anchor> anchor_;
  std::int64_t id_;
  bool destroyRequested_ = false;
};

// A weak reference to an Object (or subclass) that may outlive it. Copying never allocates.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) anchor_ = static_cast<const Object*>(target)->anchor_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { anchor_.reset(); }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace platform
