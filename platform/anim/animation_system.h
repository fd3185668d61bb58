// The engine system that steps every enabled Animator and legacy Animation once a frame, after the tweens and
// before LateUpdate, by the scaled frame time.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/engine_system.h"

namespace platform {

class Animation;
class Animator;
class Engine;

class AnimationSystem : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Animation;
  explicit AnimationSystem(Engine& engine);

  void OnAnimate(float deltaTime) override;

  // Components join in OnEnable and leave in OnDisable.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(Animation& animation);
  void Remove(Animation& animation);

 private:
  template <class T>
  static void Compact(std::vector<T*>& list);

  std::vector<Animator*> animators_;
  std::vector<Animation*> animations_;
  bool dirty_ = false;
};

}  // namespace platform
