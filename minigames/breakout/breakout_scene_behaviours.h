// Small components of the brick breaker's scene: a random colour for a renderer, the looping music that
// follows the time scale in pitch, and timed removal of an object or an effect.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"

class RandomColor : public platform::Behaviour {
 public:
  void Awake() override;
};

class PlayMusic : public platform::Behaviour {
 public:
  std::shared_ptr<platform::AudioClip> BackgroundMusic;

  void Start() override;
  void Update() override;
};

class DestroyAfterTime : public platform::Behaviour {
 public:
  // Scaled seconds after the start.
  float time = 5;

  void Start() override;
};

class DestroyEffectAfterTime : public platform::Behaviour {
 public:
  float life_time = 1;

  void Start() override;
};
