// Following the voice machine with the bubble.
#include "pet/look/voice_cue.h"

#include <algorithm>
#include <cmath>

#include "pet/look/pet_poser.h"
#include "pet/repeat_state_machine.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/microphone.h"
#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_widget.h"

namespace scenes {
namespace {

// Said once a run, whichever room says it.
bool microphoneNoticeGiven = false;
// The flag is a process global that outlives each VoiceCue, so without this hook a later run in
// the same process would not show the notice.
const platform::ResetHook kReset([] { microphoneNoticeGiven = false; });

// The loudness that fills the meter: the machine's level is a peak, the answer's a mean.
constexpr float kFullListenLevel = 0.3f;
constexpr float kFullAnswerLevel = 0.15f;
constexpr float kAnswerWindowSeconds = 1.0f / 30.0f;

}  // namespace

// Also counts the notice down and may start it, so it has to be called just once a frame.
VoiceCue::Cue VoiceCue::Wanted() {
  platform::Engine& e = engine();
  if (noticeLeft_ > 0) {
    // Unscaled time lets the notice run out even while game time is slowed or stopped.
    noticeLeft_ -= e.time.unscaledDeltaTime;
    return noticeLeft_ > 0 ? Cue::Notice : Cue::None;
  }
  const RepeatStateMachine* machine = voice.get();
  if (!machine || !machine->hasState()) return Cue::None;
  const platform::Microphone& microphone = e.System<platform::Microphone>();
  if (!microphoneNoticeGiven && (microphone.devices().empty() || !microphone.enabled())) {
    microphoneNoticeGiven = true;
    // Written here because Show sets words only for listening and answering; for a notice it just
    // shows the bubble with this text.
    if (platform::UILabel* w = words.get())
      w->text = microphone.devices().empty() ? kNoMicrophone : kMicrophoneOff;
    noticeLeft_ = kNoticeSeconds;
    return Cue::Notice;
  }
  switch (machine->currentState()) {
    case RepeatStates::Listen:
      return Cue::Listening;
    case RepeatStates::Speak:
      return Cue::Answering;
    default:
      return Cue::None;
  }
}

float VoiceCue::Level(Cue cue) const {
  const RepeatStateMachine* machine = voice.get();
  if (!machine) return 0;
  // A peak of 0.12 gives 0.4, which LateUpdate turns into two of the five bars.
  if (cue == Cue::Listening) return std::clamp(machine->_AvgVol / kFullListenLevel, 0.0f, 1.0f);
  const platform::AudioSource* source = machine->AudioSouceSet.get();
  if (cue != Cue::Answering || !source || !source->isPlaying() || !source->clip) return 0;
  const platform::AudioClip& clip = *source->clip;
  const int window = static_cast<int>(static_cast<float>(clip.frequency()) * kAnswerWindowSeconds);
  return std::clamp(VoiceLevel(clip, source->timeSamples(), window) / kFullAnswerLevel, 0.0f, 1.0f);
}

void VoiceCue::Show(Cue cue) {
  // Recorded before the bubble is checked, so a missing bubble does not make LateUpdate call this
  // again each frame.
  shown_ = cue;
  platform::UISprite* plate = bubble.get();
  if (!plate) return;
  plate->gameObject().SetActive(cue != Cue::None);
  if (platform::UILabel* w = words.get()) {
    if (cue == Cue::Listening) w->text = kListening;
    if (cue == Cue::Answering) w->text = kAnswering;
    w->fontSize = cue == Cue::Answering ? kNotesFontSize : kWordsFontSize;
  }
  for (const platform::Ref<platform::UISprite>& bar : bars) {
    // A notice has no voice to follow, so the meter is hidden.
    if (bar) bar->gameObject().SetActive(cue == Cue::Listening || cue == Cue::Answering);
  }
}

void VoiceCue::Place() {
  platform::UISprite* plate = bubble.get();
  const platform::Transform* at = anchor.get();
  const platform::Camera* camera = platform::Camera::main(engine());
  if (!plate || !at || !camera) return;
  const platform::Vec3 s = camera->WorldToScreenPoint(at->position());
  platform::UiSystem& ui = engine().System<platform::UiSystem>();
  // Screen points are divided by this to get canvas units, the units of the bubble's size and
  // position.
  const float scale = ui.canvasScale();
  const platform::Vec2 canvas = ui.canvasSize();
  // The offsets' difference equals the size only while both anchors coincide, as they do in the
  // bottom-left corner.
  const platform::Vec2 size = plate->rect.offsetMax - plate->rect.offsetMin;
  // Its bottom-left corner at the anchor, kept inside the canvas.
  const platform::Vec2 corner(std::clamp(s.x / scale, 0.0f, canvas.x - size.x),
                              std::clamp(s.y / scale, 0.0f, canvas.y - size.y));
  plate->rect.SetAnchored({0, 0}, size, corner, {0, 0});
}

void VoiceCue::LateUpdate() {
  const Cue wanted = Wanted();
  // Only a change of cue shows or hides the bubble, so whatever else opened it stays open.
  if (wanted != shown_) Show(wanted);
  // Past this point the bubble is placed again each frame, because its anchor and the camera can
  // move while the cue stays the same.
  if (shown_ == Cue::None) return;
  Place();
  // Rounds to the nearest bar, so a level below 0.1 lights none and 0.9 already lights all five.
  const int litBars = static_cast<int>(std::lround(Level(shown_) * kBars));
  for (int i = 0; i < kBars; ++i) {
    if (platform::UISprite* bar = bars[static_cast<std::size_t>(i)].get())
      bar->color = i < litBars ? lit : unlit;
  }
}

}  // namespace scenes
