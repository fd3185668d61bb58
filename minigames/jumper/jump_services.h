// The platform jumper's three process-wide services: the score with its stored best, the run's coins
// (memory only) and the sounds with the stored mute choice. Each is one instance that survives scene
// switches; a copy made by a later load of the scene removes itself at once.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/object.h"

namespace GameJump {

class ScoreManager : public platform::Behaviour {
 public:
  static platform::Ref<ScoreManager> Instance;

  int Score = 0;
  int HighScore = 0;
  bool HasNewHighScore = false;
  platform::CallbackList<int> ScoreUpdated;
  platform::CallbackList<int> HighscoreUpdated;

  void Awake() override;
  void OnDestroy() override;

  // A new game: score 0, the best read from the store.
  void Reset();
  // Adds to the score; a new best is stored at once.
  void AddScore(int amount);
};

class CoinManager : public platform::Behaviour {
 public:
  static platform::Ref<CoinManager> Instance;

  int Coins = 0;
  platform::CallbackList<int> CoinsUpdated;

  void Awake() override;
  void OnDestroy() override;

  void Reset();
  void AddCoins(int amount);
  void RemoveCoins(int amount);
};

// A sound with the count of its plays still running.
struct Sound {
  std::shared_ptr<platform::AudioClip> clip;
  int simultaneousPlayCount = 0;
};

class SoundManager : public platform::Behaviour {
 public:
  static platform::Ref<SoundManager> Instance;

  int maxSimultaneousSounds = 7;
  Sound button, hitItem, jump, gameOver, tick;
  platform::CallbackList<bool> MuteStatusChanged;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Plays `sound` once at `maxVolumeScale` (divided by its running plays when `autoScaleVolume`); dropped
  // when that sound already runs `maxSimultaneousSounds` times.
  void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
  bool IsMuted() const;
  // Mutes the audio source only; the stored choice is ToggleMute's.
  void SetMute(bool isMuted);
  void ToggleMute();

 private:
  platform::Coroutine Play(Sound& sound, bool autoScaleVolume, float maxVolumeScale);
};

}  // namespace GameJump
