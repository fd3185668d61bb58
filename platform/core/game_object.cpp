// GameObject activity, components and named messages.
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/warn_once.h"

namespace platform {

Transform& Component::transform() const {
  return gameObject_->transform();
}
Engine& Component::engine() const {
  return gameObject_->engine();
}

GameObject::GameObject(Engine& engine, Scene& scene, std::string objectName)
    : engine_(&engine), scene_(&scene) {
  name = std::move(objectName);
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  AttachComponent(std::move(transform));
}

GameObject::~GameObject() {
  for (auto& c : components_) c->DetachRefs();
  DetachRefs();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  components_.push_back(std::move(component));
}

void GameObject::RegisterBehaviour(Behaviour& b, bool update, bool fixedUpdate, bool lateUpdate) {
  b.hasUpdate_ = update;
  b.hasFixedUpdate_ = fixedUpdate;
  b.hasLateUpdate_ = lateUpdate;
  engine_->lifecycle_.OnBehaviourAdded(b);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  OnParentChanged();
}

// Brings activeInHierarchy of this object and its subtree in line with its parent; hooks run parent first.
void GameObject::OnParentChanged() {
  Transform* parent = transform_->parent();
  bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
  bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  engine_->lifecycle_.OnActiveInHierarchyChanged(*this, now);
  if (transform_->children().empty()) return;
  // OnEnable and OnDisable may re-parent children: walk the children this object had when it changed.
  Lifecycle::ChildList children(engine_->lifecycle_);
  children.items.assign(transform_->children().begin(), transform_->children().end());
  for (const Ref<Transform>& child : children.items) {
    if (Transform* t = child.get()) t->gameObject().OnParentChanged();
  }
}

int GameObject::CallOperation(std::string_view message, const MessageArg& arg) {
  int received = 0;
  // The receivers the send began with: one added by a receiver waits for the next send, and a receiver that
  // deactivates the object ends this one.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count && i < components_.size() && activeInHierarchy_; ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    const OperationTable* table = b ? b->Operations() : nullptr;
    const Operation* op = table ? table->Find(message) : nullptr;
    if (!op) continue;
    ++received;
    op->call(*b, arg, op->name);
  }
  return received;
}

void GameObject::SendMessage(std::string_view message, MessageArg arg) {
  // Senders often repeat a call every frame: the fault is reported once per message, receiver and argument.
  if (activeInHierarchy_ && CallOperation(message, arg) == 0) {
    WarnOnce(message, name, static_cast<int>(arg.index()),
             [&] { return "SendMessage " + std::string(message) + " has no receiver! (" + name + ")"; });
  }
}

}  // namespace platform
