// Sound settings to and from the store, and onto the engine.
#include "shell/sound_settings.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/audio/microphone.h"
#include "platform/core/engine.h"
#include "platform/prefs/prefs.h"

namespace shell {
namespace {

// Ordered by platform::AudioGroup like the volume array: Load and Save pair the two by index, and
// Apply casts that index to the group.
constexpr const char* kVolumeKeys[platform::kAudioGroupCount] = {
    SoundSettings::kEffectsVolumeKey, SoundSettings::kVoiceVolumeKey, SoundSettings::kMusicVolumeKey};

}  // namespace

SoundSettings SoundSettings::Load(const platform::Prefs& prefs) {
  SoundSettings s;
  for (std::size_t i = 0; i < s.volume.size(); ++i) {
    const float stored = prefs.GetFloat(kVolumeKeys[i], 1.0f);
    // A damaged store may hold NaN (kept as NULL): read as no value at all.
    s.volume[i] = std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f;
  }
  s.muted = prefs.GetInt(kMutedKey, 0) != 0;
  // The default is 1, so the microphone is on until a 0 has been stored, while mute above is off
  // until a nonzero value has.
  s.microphone = prefs.GetInt(kMicrophoneKey, 1) != 0;
  return s;
}

void SoundSettings::Save(platform::Prefs& prefs) const {
  // The comparison is with what Load reports, defaults included, so a volume of 1 with no stored
  // key stays unwritten and a single change writes a single key.
  const SoundSettings stored = Load(prefs);
  for (std::size_t i = 0; i < volume.size(); ++i) {
    if (volume[i] != stored.volume[i]) prefs.SetFloat(kVolumeKeys[i], volume[i]);
  }
  if (muted != stored.muted) prefs.SetInt(kMutedKey, muted ? 1 : 0);
  if (microphone != stored.microphone) prefs.SetInt(kMicrophoneKey, microphone ? 1 : 0);
}

void SoundSettings::Apply(platform::Engine& engine) const {
  platform::AudioSystem& audio = engine.System<platform::AudioSystem>();
  for (std::size_t i = 0; i < volume.size(); ++i) {
    audio.SetGroupVolume(static_cast<platform::AudioGroup>(i), volume[i]);
  }
  // Mute is set apart from the group volumes, which are passed on unchanged, so unmuting needs no
  // remembered levels.
  audio.SetMuted(muted);
  engine.System<platform::Microphone>().SetEnabled(microphone);
}

void ApplySavedSoundSettings(platform::Engine& engine) {
  SoundSettings::Load(platform::Prefs::Of(engine)).Apply(engine);
}

}  // namespace shell
