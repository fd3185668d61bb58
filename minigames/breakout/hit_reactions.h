// What the objects the ball hits do about it, each a component the scene puts where it wants: release a
// power-up and pay a coin, burst particles and reset the chain, or play a hit sound (plain, or rising in
// pitch with each hit).
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/prefab.h"

class DropPowerUpOnHit : public platform::Behaviour {
 public:
  platform::Prefab effect_obj;

  void OnCollisionEnter(const platform::Collision& collision) override;
};

class EmitParticlesOnHit : public platform::Behaviour {
 public:
  int NumberOfParticles = 30;

  void OnCollisionEnter(const platform::Collision& collision) override;
};

class PlaySoundOnHit : public platform::Behaviour {
 public:
  std::shared_ptr<platform::AudioClip> Sound;

  void OnCollisionEnter(const platform::Collision& collision) override;
};

class PlayPitchedSoundOnHit : public platform::Behaviour {
 public:
  // Shared by every block, so a run of hits climbs the scale.
  static float pitch;

  std::shared_ptr<platform::AudioClip> Sound;
  float PitchStep = 0.05f;
  float MaxPitch = 1.3f;

  void OnCollisionEnter(const platform::Collision& collision) override;
};
