// One-shot lists and the sound toggle.
#include "minigames/shared/game_sounds.h"

#include "minigames/shared/tagged_call.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/rect_widget.h"

namespace minigames_shared {

void PlaySound::Start() {
  if (playOnStart) PlaySoundRandom();
}

void PlaySound::PlaySoundRandom() {
  if (audioList.empty()) return;
  const int count = static_cast<int>(audioList.size());
  // With four clips a draw of 0.6 gives 2.4, hence index 2. The min covers a draw of exactly 1,
  // which would otherwise give index 4, one past the end.
  PlaySoundAt(std::min(count - 1, static_cast<int>(platform::Random::value() * static_cast<float>(count))));
}

void PlaySound::PlaySoundAt(int soundIndex) {
  if (soundIndex < 0 || soundIndex >= static_cast<int>(audioList.size())) {
    // An empty list stays silent, as in PlaySoundRandom; only a wrong index into a filled list is
    // logged.
    if (!audioList.empty()) platform::Log::Warning("PlaySound: no sound " + std::to_string(soundIndex));
    return;
  }
  PlayOnTagged(engine(), audioSourceTag, audioList[static_cast<std::size_t>(soundIndex)]);
}

const platform::OperationTable* PlaySound::Operations() const {
  // One operation name serves both methods: a call without an argument picks a random clip, and
  // one with an argument converts it to an index. The table is static, so it is built once and
  // shared by all instances.
  static const platform::OperationTable table{
      platform::Operation{
          "PlaySound",
          [](platform::Behaviour& self, const platform::MessageArg& arg, std::string_view name) {
            auto& sound = static_cast<PlaySound&>(self);
            if (std::holds_alternative<std::monostate>(arg)) {
              sound.PlaySoundRandom();
            } else {
              sound.PlaySoundAt(platform::detail::ConvertArg<int>(arg, name));
            }
          }},
  };
  return &table;
}

void ToggleSound::Awake() {
  platform::AudioSource* source = nullptr;
  if (platform::GameObject* sound = soundObject.get()) source = sound->GetComponent<platform::AudioSource>();
  platform::Prefs& prefs = platform::Prefs::Of(engine());
  // The stored value wins; without one, the source's own volume is the starting state, or 1 if
  // there is no source. SetSound then writes the result back, so the setting exists in the store
  // after the first Awake.
  currentState = prefs.GetFloat(playerPref, source ? source->volume : 1.0f);
  SetSound();
}

// Pushes currentState to the store, the button's opacity and the source's volume. Code that
// changes currentState must call this afterwards, or the three keep the old state.
void ToggleSound::SetSound() {
  platform::Prefs::Of(engine()).SetFloat(playerPref, currentState);
  if (auto* graphic = GetComponent<platform::RectWidget>())
    graphic->color.a = currentState == 1 ? 1.0f : 0.5f;
  if (platform::GameObject* sound = soundObject.get()) {
    if (auto* source = sound->GetComponent<platform::AudioSource>()) source->volume = currentState;
  }
}

void ToggleSound::ToggleSoundState() {
  // Swaps 1 and 0. Both are exact as floats, so the == 1 test in SetSound holds after any number
  // of toggles.
  currentState = 1 - currentState;
  SetSound();
}

void ToggleSound::StartSound() {
  if (platform::GameObject* sound = soundObject.get()) {
    if (auto* source = sound->GetComponent<platform::AudioSource>()) source->Play();
  }
}

const platform::OperationTable* ToggleSound::Operations() const {
  // The operation is called "ToggleSound", a name the method itself cannot have because it is the
  // class's own.
  static const platform::OperationTable table{
      platform::Op<&ToggleSound::ToggleSoundState>("ToggleSound"),
      PLATFORM_OP(ToggleSound, SetSound),
      PLATFORM_OP(ToggleSound, StartSound),
  };
  return &table;
}

}  // namespace minigames_shared
