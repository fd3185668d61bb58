// The falling power-ups a coin block releases: PowerUpBase drops towards the paddle and, when the paddle
// catches it, runs its pick-up, goes invisible and plays its sound; it keeps falling unseen (the slow motion
// runs on it). ChangeSize widens the paddle, ChangeSpeed slows the game for a while, ExtraBall adds a ball.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/prefab.h"
#include "platform/math/types.h"

class PowerUpBase : public platform::Behaviour {
 public:
  float DropSpeed = 5;
  std::shared_ptr<platform::AudioClip> Sound;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;

  virtual void OnPickup() = 0;

 private:
  bool pickedUp_ = false;
};

class ChangeSize : public PowerUpBase {
 public:
  // Added to the paddle's local scale, with no limit.
  platform::Vec3 SizeIncrease{0, 0, 0};

  void OnPickup() override;
};

class ChangeSpeed : public PowerUpBase {
 public:
  static bool IsEffectAlreadyInProgress;

  float WantedTimeScale = 0.5f;
  // Real seconds the slow motion holds, eases in and eases out.
  float EffectLength = 2;
  float BeginLength = 0.8f;
  float EndLength = 0.4f;

  void Update() override;
  void OnDestroy() override;
  void OnPickup() override;

 private:
  platform::Coroutine Effect();
  void SetTimeScale(float curve);

  float deltaTime = 0;
  float previousTime = -1;
  bool runsEffect_ = false;
};

class ExtraBall : public PowerUpBase {
 public:
  platform::Prefab ball;

  void OnPickup() override;
};
