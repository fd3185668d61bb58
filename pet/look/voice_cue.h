// VoiceCue: beside the pet's head, a small bubble shows that the pet listens ("Listening…" over a level
// meter that follows the player's voice) and that it answers (a note over the meter, now following the
// pet's own voice). Once a run it says there, where the player looks, when the microphone is off or
// missing, so a pet that never repeats anything is not a mystery.
#pragma once

#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/color.h"

namespace platform {
class UILabel;
class UISprite;
}  // namespace platform

class RepeatStateMachine;

namespace scenes {

class VoiceCue : public platform::Behaviour {
 public:
  static constexpr const char* kListening = "Listening\u2026";
  static constexpr const char* kAnswering = "\u266A \u266A";
  static constexpr const char* kMicrophoneOff = "Microphone off:\nI can't hear you.";
  static constexpr const char* kNoMicrophone = "No microphone:\nI can't hear you.";
  static constexpr float kNoticeSeconds = 4;
  // The notes stand larger than the words.
  static constexpr int kWordsFontSize = 20;
  static constexpr int kNotesFontSize = 30;
  static constexpr int kBars = 5;

  // Configuration.
  platform::Ref<RepeatStateMachine> voice;
  // The point the bubble stands beside, right of the pet's head.
  platform::Ref<platform::Transform> anchor;
  // A hidden toolkit sprite anchored to the canvas's bottom-left corner, with the words and the meter.
  platform::Ref<platform::UISprite> bubble;
  platform::Ref<platform::UILabel> words;
  std::array<platform::Ref<platform::UISprite>, kBars> bars;
  platform::Color lit, unlit;

  void LateUpdate() override;

 private:
  enum class Cue { None, Listening, Answering, Notice };
  Cue Wanted();
  // How loud the voice the cue follows is, 0..1.
  float Level(Cue cue) const;
  void Show(Cue cue);
  void Place();

  Cue shown_ = Cue::None;
  float noticeLeft_ = 0;
};

}  // namespace scenes
