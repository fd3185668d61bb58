// SoundSettings: the player's sound choices, kept in the settings store: a volume for sound effects, the
// pet's voice and music, mute, and whether the microphone is used (off: the pet does not listen).
#pragma once

#include <array>

#include "platform/audio/audio_group.h"

namespace platform {
class Engine;
class Prefs;
}  // namespace platform

namespace shell {

struct SoundSettings {
  static constexpr const char* kEffectsVolumeKey = "EffectsVolume";
  static constexpr const char* kVoiceVolumeKey = "VoiceVolume";
  static constexpr const char* kMusicVolumeKey = "MusicVolume";
  static constexpr const char* kMutedKey = "SoundMuted";
  static constexpr const char* kMicrophoneKey = "MicrophoneOn";

  // 0..1 by platform::AudioGroup.
  std::array<float, platform::kAudioGroupCount> volume{1, 1, 1};
  bool muted = false;
  bool microphone = true;

  float& VolumeOf(platform::AudioGroup group) { return volume[static_cast<std::size_t>(group)]; }

  // What the store holds (volumes clamped to 0..1); the defaults for what it does not, or holds as NaN.
  static SoundSettings Load(const platform::Prefs& prefs);
  // Writes the values that differ from the store's.
  void Save(platform::Prefs& prefs) const;
  // Sets the engine's group volumes, mute and microphone to these.
  void Apply(platform::Engine& engine) const;
};

// Loads the stored settings and applies them: what a new engine does before its first scene.
void ApplySavedSoundSettings(platform::Engine& engine);

}  // namespace shell
