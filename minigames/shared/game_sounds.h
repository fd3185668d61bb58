// Sound pieces of the lane games: a list of one-shots played on a tagged audio source, and the sound on/off
// toggle that remembers its state in the settings store.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class AudioClip;
}

namespace minigames_shared {

class PlaySound : public platform::Behaviour {
 public:
  std::vector<std::shared_ptr<platform::AudioClip>> audioList;
  std::string audioSourceTag = "GameController";
  bool playOnStart = true;

  void Start() override;
  const platform::OperationTable* Operations() const override;

  // A random clip of the list; by name without an argument.
  void PlaySoundRandom();
  // The clip at `soundIndex`; by name with a number. An index outside the list is a warning.
  void PlaySoundAt(int soundIndex);
};

class ToggleSound : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> soundObject;
  std::string playerPref = "SoundVolume";
  // 1 on, 0 off.
  float currentState = 1;

  void Awake() override;
  const platform::OperationTable* Operations() const override;

  void ToggleSoundState();
  void SetSound();
  void StartSound();
};

}  // namespace minigames_shared
