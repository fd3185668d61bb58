// The quiz's sounds and mute switch.
#include "minigames/quiz/sound_controller.h"

#include "minigames/shared/stored_int.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/graphic.h"

namespace GameMath {
namespace {
// Keeps an on/off sound setting in the preferences and turns it into the listener volume and the
// mute icon. Start and switchSound both end in ApplyVolume, which reads the setting back, so no
// second copy of the state is held here. One-shots go through the audio source that Awake finds on
// the same object.
constexpr const char* kSoundKey = "sound";
}

platform::Ref<SoundController> SoundController::sound;

void SoundController::Awake() {
  audio_ = gameObject().GetComponent<platform::AudioSource>();
}

void SoundController::Start() {
  sound = this;
  ApplyVolume();
}

void SoundController::switchSound() {
  platform::Prefs& prefs = platform::Prefs::Of(engine());
  // Stored before ApplyVolume runs, since that reads the value back: a 0 becomes 1, anything else
  // becomes 0.
  prefs.SetInt(kSoundKey, minigames::ReadStoredInt(prefs, kSoundKey, 1, 0, 1) == 0 ? 1 : 0);
  ApplyVolume();
}

void SoundController::ApplyVolume() {
  const bool on = minigames::ReadStoredInt(platform::Prefs::Of(engine()), kSoundKey, 1, 0, 1) != 0;
  platform::AudioListener::SetVolume(on ? 1.0f : 0.0f);
  // The icon follows both ways, so a switched-on sound does not keep showing the muted glyph.
  if (platform::Text* icon = soundIcon.get()) {
    if (!on) {
      icon->text = mutedGlyph;
    } else if (!soundOnGlyph.empty()) {
      icon->text = soundOnGlyph;
    }
  }
}

void SoundController::Play(const std::shared_ptr<platform::AudioClip>& clip) {
  platform::AudioSource* source = audio_.get();
  // A null clip or a missing source simply plays nothing.
  if (clip && source) source->PlayOneShot(clip, 1);
}

const platform::OperationTable* SoundController::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(SoundController, switchSound)};
  return &table;
}

}  // namespace GameMath
