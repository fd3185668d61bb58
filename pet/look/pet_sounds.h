// The pet's generated sounds: squeaks for the touches, a tune for the entrance, giggles for the multi-taps
// and a little melody for each big action. Made once per process and shared.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace scenes {

struct PetSounds {
  // The controller's lists, filled as it indexes them: 9 touch sounds (entry 6 the entrance), 3 multi-tap
  // sounds (entry 0 unused but present), one big-action sound per action number up to the last.
  std::vector<std::shared_ptr<platform::AudioClip>> touchActions;
  std::vector<std::shared_ptr<platform::AudioClip>> touchMultAudios;
  std::vector<std::shared_ptr<platform::AudioClip>> bigActions;
};

const PetSounds& PetSoundBank();

}  // namespace scenes
