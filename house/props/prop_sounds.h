// The play props' generated sounds: the ball's bounce, the pet's barks, the show jingles and the radio's
// music pieces. Made once per process and shared.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace scenes {

struct PropSounds {
  std::shared_ptr<platform::AudioClip> bounce;
  // The start of a play, the bark as the pet sets off, the cheer at the end.
  std::shared_ptr<platform::AudioClip> start, bark, cheer;
  // A show's sounds on the pet's voice, and the pop of the jack-in-the-box.
  std::vector<std::shared_ptr<platform::AudioClip>> showClips;
  std::shared_ptr<platform::AudioClip> pop;
  // Several pieces; the radio picks one at random.
  std::vector<std::shared_ptr<platform::AudioClip>> music;
};

const PropSounds& PropSoundBank();

}  // namespace scenes
