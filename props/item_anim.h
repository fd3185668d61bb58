// ItemAnim: the animated prop of a prop show. A tap pauses or resumes its animation; a paused prop no longer
// disappears by the show's timer.
#pragma once

#include <memory>
#include <vector>

#include "pet/pet_links.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace platform

class TimedPropShow;

class ItemAnim : public platform::Behaviour, public PetItemAnim {
 public:
  platform::Ref<platform::AudioSource> AudioSet;
  platform::Ref<platform::Animator> anim;
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  std::vector<float> ClipTime;
  platform::Ref<TimedPropShow> moveItem;
  // The animation is paused.
  bool isOn = false;

  void OnEnable() override;
  const platform::OperationTable* Operations() const override;

  void ToggleAnim() override;
  // Hooks for the prop's animation events.
  void StartSet();
  void HideChild();

 private:
  platform::Coroutine PlayClip(std::shared_ptr<platform::AudioClip> clip, float delay);
};
