// Behaviour: a component with engine hooks, an enabled flag, named operations, invokes and coroutines.
#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/message_arg.h"
#include "platform/core/operations.h"

namespace platform {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  // Engine hooks (override them as public members). See the frame order in engine.h.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnBecameInvisible() {}
  virtual void OnBecameVisible() {}

  // The operations of this class callable by name; nullptr when it has none.
  virtual const OperationTable* Operations() const { return nullptr; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return activeAndEnabled_; }

  // Calls operation `name` after `delay` scaled seconds (a negative delay counts as 0).
  void Invoke(std::string_view name, float delay);
  // Calls operation `name` after `time` scaled seconds, then every `repeatRate` seconds.
  void InvokeRepeating(std::string_view name, float time, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // Runs `coroutine` at once up to its first wait; it lives as long as this behaviour and its object's
  // activity.
  CoroutineHandle StartCoroutine(Coroutine coroutine);
  // Starts the coroutine operation `name` (from Operations()) with `arg`.
  CoroutineHandle StartCoroutine(std::string_view name, MessageArg arg = {});
  void StopCoroutine(CoroutineHandle handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

 private:
  friend class Engine;
  friend class GameObject;
  friend class Lifecycle;
  friend class Scheduler;
  friend void detail::StartCoroutineFromOperation(Behaviour&, Coroutine, std::string_view);

  bool enabled_ = true;
  bool activeAndEnabled_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  // Set when the engine tears the behaviour down: no hook but OnDisable and OnDestroy runs after it.
  bool dying_ = false;
  // Which of Update, FixedUpdate and LateUpdate the class overrides, and its slots in the engine's lists.
  bool hasUpdate_ = false, hasFixedUpdate_ = false, hasLateUpdate_ = false;
  int updateSlot_ = -1, fixedSlot_ = -1, lateSlot_ = -1;
};

// Detects at compile time which per-frame hooks a behaviour class overrides.
template <class T>
struct BehaviourHooks {
  static constexpr bool update = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
  static constexpr bool fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
  static constexpr bool lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
};

}  // namespace platform
