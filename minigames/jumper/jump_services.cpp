// The platform jumper's score, coin and sound services.
#include "minigames/jumper/jump_services.h"

#include <limits>

#include "minigames/shared/stored_int.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/prefs/prefs.h"

namespace GameJump {

// Three behaviours register themselves in the static references on Awake and clear them on
// OnDestroy, and the rest of the game reaches them through those references after a null test.
// Score and coin changes go out through callbacks, while the best score and the mute choice also
// go to the preferences. ScoreManager's Reset has to run before the first AddScore: until then
// HighScore is 0, and any first points would overwrite a better stored score.
platform::Ref<ScoreManager> ScoreManager::Instance;
platform::Ref<CoinManager> CoinManager::Instance;
platform::Ref<SoundManager> SoundManager::Instance;

namespace {

constexpr const char* kHighScoreKey = "HIGHSCORE";
constexpr const char* kMuteKey = "MutePreference";

const platform::ResetHook resetServices([] {
  ScoreManager::Instance = nullptr;
  CoinManager::Instance = nullptr;
  SoundManager::Instance = nullptr;
});

// Keeps the first instance of a service through scene switches; a later one removes itself. False for the
// later one.
template <class T>
bool TakeInstance(T& self) {
  if (T* existing = T::Instance.get(); existing && existing != &self) {
    self.engine().Destroy(self.gameObject());
    return false;
  }
  T::Instance = &self;
  self.engine().DontDestroyOnLoad(self.gameObject());
  return true;
}

template <class T>
void DropInstance(T& self) {
  // A later copy also comes through here when it is destroyed; without this test it would clear
  // the reference to the instance that stays.
  if (T::Instance.get() == &self) T::Instance = nullptr;
}

}  // namespace

void ScoreManager::Awake() {
  TakeInstance(*this);
}
void ScoreManager::OnDestroy() {
  DropInstance(*this);
}

void ScoreManager::Reset() {
  Score = 0;
  HighScore = minigames::ReadStoredInt(platform::Prefs::Of(engine()), kHighScoreKey, 0, 0,
                                       std::numeric_limits<std::int32_t>::max());
  HasNewHighScore = false;
}

// Listeners of ScoreUpdated run before the best is compared, so they still see the old HighScore.
// Equalling the best is not a new one: with a best of 10, reaching 10 stores nothing and reaching
// 11 does.
void ScoreManager::AddScore(int amount) {
  Score += amount;
  ScoreUpdated.Invoke(Score);
  if (Score > HighScore) {
    HighScore = Score;
    platform::Prefs::Of(engine()).SetInt(kHighScoreKey, HighScore);
    HasNewHighScore = true;
    HighscoreUpdated.Invoke(HighScore);
  }
}

void CoinManager::Awake() {
  TakeInstance(*this);
}
void CoinManager::OnDestroy() {
  DropInstance(*this);
}

// Raises no CoinsUpdated, so a listener that keeps its own copy does not hear of the return to 0.
void CoinManager::Reset() {
  Coins = 0;
}

void CoinManager::AddCoins(int amount) {
  Coins += amount;
  CoinsUpdated.Invoke(Coins);
}

void CoinManager::RemoveCoins(int amount) {
  Coins -= amount;
  CoinsUpdated.Invoke(Coins);
}

void SoundManager::Awake() {
  TakeInstance(*this);
}
void SoundManager::OnDestroy() {
  DropInstance(*this);
}

void SoundManager::Start() {
  if (Instance.get() != this) return;
  if (auto* source = GetComponent<platform::AudioSource>(); source && IsMuted()) source->mute = true;
}

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  if (sound.simultaneousPlayCount >= maxSimultaneousSounds) return;
  StartCoroutine(Play(sound, autoScaleVolume, maxVolumeScale));
}

// The sound is held by reference across the wait, so it must live as long as the coroutine, as
// this service's own members do.
platform::Coroutine SoundManager::Play(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  sound.simultaneousPlayCount += 1;
  // The count already includes this play: at a scale of 1 the first sounds at 1, a second over it
  // at 0.5, a third at 0.33.
  const float volume =
      autoScaleVolume ? maxVolumeScale / static_cast<float>(sound.simultaneousPlayCount) : maxVolumeScale;
  float length = 0;
  if (auto* source = GetComponent<platform::AudioSource>(); source && sound.clip) {
    source->PlayOneShot(sound.clip, volume);
    length = sound.clip->length();
  }
  // The place is given back after 70% of the clip, 0.7 s for a 1 s clip, while its tail still
  // sounds. Without a source or clip the wait is 0, and the count still comes back down.
  co_await platform::WaitForSeconds{0.7f * length};
  sound.simultaneousPlayCount -= 1;
}

bool SoundManager::IsMuted() const {
  return platform::Prefs::Of(engine()).GetInt(kMuteKey, -1) == 1;
}

void SoundManager::SetMute(bool isMuted) {
  if (auto* source = GetComponent<platform::AudioSource>()) source->mute = isMuted;
}

void SoundManager::ToggleMute() {
  const bool muted = !IsMuted();
  platform::Prefs::Of(engine()).SetInt(kMuteKey, muted ? 1 : -1);
  MuteStatusChanged.Invoke(muted);
  SetMute(muted);
}

}  // namespace GameJump
