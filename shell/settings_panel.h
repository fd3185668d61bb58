// SettingsPanel: the player's settings over whatever scene shows: a slider each for the volume of sound
// effects, the pet's voice and music, a mute switch and a microphone switch, and on a desktop the way to put
// the pet on it. Every change is heard at once and saved in the settings store at once. While it is open the
// game clock stands still and the scene under it takes no touches; Close (its button, Escape or the settings
// key again) puts the clock back as it was.
//
// A menu button opens it with one call: `shell::SettingsPanel::Open(engine)`. SettingsKey opens it from the
// keyboard in scenes that carry one.
#pragma once

#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "shell/sound_settings.h"

namespace platform {
class Engine;
class UILabel;
class UIProgressBar;
}  // namespace platform

namespace shell {

class SettingsPanel final : public platform::Behaviour {
 public:
  static constexpr const char* kObjectName = "SettingsPanel";

  // Opens the panel in the active scene; when it is open already, that one is returned.
  static SettingsPanel& Open(platform::Engine& engine);
  // The open panel, or nullptr.
  static SettingsPanel* Find(platform::Engine& engine);

  // Closes the panel (at the end of the frame) and restarts the game clock.
  void Close();
  const SoundSettings& settings() const { return settings_; }

  // The panel's controls, by their parts.
  void SetVolume(platform::AudioGroup group, float volume);
  void ToggleMute();
  void ToggleMicrophone();
  // Closes the panel and puts the pet on the player's desktop.
  void OpenDesktopPet();

  void Update() override;
  void OnDestroy() override;

 private:
  void Changed();
  void ShowValues();

  SoundSettings settings_;
  float timeScaleBefore_ = 1;
  bool closed_ = false;
  // The frame it opened in: the key that opened it does not close it.
  std::int64_t openedFrame_ = -1;
  platform::Ref<platform::UILabel> percent_[platform::kAudioGroupCount];
  platform::Ref<platform::UIProgressBar> slider_[platform::kAudioGroupCount];
  // The handle on each slider, at its value.
  platform::Ref<platform::UILabel> knob_[platform::kAudioGroupCount];
  platform::Ref<platform::UILabel> muteLabel_;
  platform::Ref<platform::UILabel> microphoneLabel_;
};

// Opens and closes the settings panel with its key.
class SettingsKey final : public platform::Behaviour {
 public:
  static constexpr const char* kKey = "f2";
  void Update() override;
};

}  // namespace shell
