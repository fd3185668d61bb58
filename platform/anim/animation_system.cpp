// Registration and per-frame stepping of animators and legacy clip players.
#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"

namespace platform {

// Keeps one list of animators and one of legacy clip players, with each listed component storing
// its own index in `systemSlot_` and -1 meaning not listed. Removal only nulls the entry and sets
// `dirty_`, so indices hold while a step is calling out to event receivers. Once both walks are
// done, OnAnimate squeezes out the gaps and renumbers the slots.
AnimationSystem::AnimationSystem(Engine&) {
  animators_.reserve(64);
  animations_.reserve(64);
}

void AnimationSystem::Add(Animator& animator) {
  if (animator.systemSlot_ >= 0) return;
  animator.systemSlot_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  if (animator.systemSlot_ < 0) return;
  // Erasing here would shift later entries under a running walk and leave their stored slots
  // pointing at the wrong component.
  animators_[static_cast<std::size_t>(animator.systemSlot_)] = nullptr;
  animator.systemSlot_ = -1;
  dirty_ = true;
}

void AnimationSystem::Add(Animation& animation) {
  if (animation.systemSlot_ >= 0) return;
  animation.systemSlot_ = static_cast<int>(animations_.size());
  animations_.push_back(&animation);
}

void AnimationSystem::Remove(Animation& animation) {
  if (animation.systemSlot_ < 0) return;
  animations_[static_cast<std::size_t>(animation.systemSlot_)] = nullptr;
  animation.systemSlot_ = -1;
  dirty_ = true;
}

template <class T>
void AnimationSystem::Compact(std::vector<T*>& list) {
  std::erase(list, nullptr);
  // Slots follow the new positions: {A, null, B} becomes {A, B}, and B's slot goes from 2 to 1.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->systemSlot_ = static_cast<int>(i);
}

void AnimationSystem::OnAnimate(float deltaTime) {
  // Components enabled by an event during the walk wait for the next frame.
  const std::size_t animators = animators_.size();
  for (std::size_t i = 0; i < animators; ++i) {
    if (Animator* a = animators_[i]) a->Step(deltaTime);
  }
  const std::size_t animations = animations_.size();
  for (std::size_t i = 0; i < animations; ++i) {
    if (Animation* a = animations_[i]) a->Step(deltaTime);
  }
  if (dirty_) {
    Compact(animators_);
    Compact(animations_);
    dirty_ = false;
  }
}

}  // namespace platform
