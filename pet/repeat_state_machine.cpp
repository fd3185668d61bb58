// The pet's voice repeat: a looping microphone buffer watched for speech, the recording of one utterance,
// and its playback through the pet's voice. The recording lives only in the clip in memory.
#include "pet/repeat_state_machine.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pet/pet_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/microphone.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_widget.h"

namespace {

// The default device.
constexpr std::string_view kDevice{};
// Windows this short are too close to the start of the buffer to say anything about the room.
constexpr int kMinLevelWindow = 100;
// The margin kept below the buffer length so a recording never overwrites its own start.
constexpr float kMaxRecordMargin = 0.6f;

}  // namespace

// Runs a voice loop as a state machine whose handlers are found by name in this table. Idle keeps
// a looping recording and measures its level; a loud enough level leads to Listen, which follows
// the utterance until quiet or the length limit, and Speak then cuts it from the buffer, plays it
// and returns to Idle. If the pet is busy during Listen, PlayAction waits until it is free.
// SetCurrentState makes every change, Update runs the current state's update handler, and the
// start and end positions carry the utterance between states.
const platform::OperationTable* RepeatStateMachine::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(RepeatStateMachine, DoNothing),
      PLATFORM_OP(RepeatStateMachine, Idle_EnterState),
      PLATFORM_OP(RepeatStateMachine, Idle_StateUpdate),
      PLATFORM_OP(RepeatStateMachine, Idle_ExitState),
      PLATFORM_OP(RepeatStateMachine, Listen_EnterState),
      PLATFORM_OP(RepeatStateMachine, Listen_StateUpdate),
      PLATFORM_OP(RepeatStateMachine, Listen_ExitState),
      PLATFORM_OP(RepeatStateMachine, Speak_EnterState),
      PLATFORM_OP(RepeatStateMachine, Speak_StateUpdate),
      PLATFORM_OP(RepeatStateMachine, Speak_ExitState),
      PLATFORM_OP(RepeatStateMachine, PlayAction_EnterState),
      PLATFORM_OP(RepeatStateMachine, PlayAction_StateUpdate),
      PLATFORM_OP(RepeatStateMachine, PlayAction_ExitState),
      PLATFORM_OP(RepeatStateMachine, Stop_EnterState),
  };
  return &table;
}

void RepeatStateMachine::Start() {
  engine().application.targetFrameRate = 30;
  ResolveSource();
  PlayerAni = engine().FindObjectOfType<PetController>();
}

void RepeatStateMachine::Update() {
  RunHandler(state_.DoStateUpdate);
}

void RepeatStateMachine::SetCurrentState(RepeatStates state) {
  // The pet controller sets the first state while the objects are still being created, before Start.
  ResolveSource();
  // The new state is recorded before the old one's exit handler runs, so during that handler
  // currentState() already gives the new state. exitState still points to the old handler until it
  // is replaced below.
  state_.current = state;
  state_.hasState = true;
  RunHandler(state_.exitState);
  state_.DoStateUpdate = ResolveHandler(state, "StateUpdate");
  state_.enterState = ResolveHandler(state, "EnterState");
  state_.exitState = ResolveHandler(state, "ExitState");
  if (platform::UILabel* label = statelbl.get()) label->text = AnimalsStateName(state);
  RunHandler(state_.enterState);
}

// Takes the peak absolute sample, not a mean, of the up to 256 samples before the microphone's
// position. At position 1000 it reads from 744; at 100 or below the level is 0, so a looping
// buffer reads as silent for a moment after each wrap.
float RepeatStateMachine::CalAvgVol() {
  platform::Microphone& mic = engine().System<platform::Microphone>();
  const int position = mic.GetPosition(kDevice);
  const int window = static_cast<int>(m_dataForCalAvgVol.size());
  const int offset = std::max(position - window, 0);
  const int count = std::min(position, window);
  platform::AudioSource* source = AudioSouceSet.get();
  if (!mic.devices().empty() && source && source->clip) source->clip->GetData(m_dataForCalAvgVol, offset);
  float level = 0;
  if (count > kMinLevelWindow) {
    for (int i = 0; i < count; ++i) {
      level = std::max(level, std::fabs(m_dataForCalAvgVol[static_cast<std::size_t>(i)]));
    }
  }
  _AvgVol = level;
  return level;
}

void RepeatStateMachine::Idle_EnterState() {
  SetListen(false);
  SetSpeak(false);
  RestartLoopingRecording();
}

void RepeatStateMachine::Idle_StateUpdate() {
  CalAvgVol();
  // Stored before the change of state, because Listen_EnterState takes it as the first end
  // position.
  m_rec_start_pos = engine().System<platform::Microphone>().GetPosition(kDevice);
  if (_AvgVol >= _RecStaThre) SetCurrentState(RepeatStates::Listen);
}

void RepeatStateMachine::Listen_EnterState() {
  SetListen(true);
  _Had_Rec_Secs = 0;
  _AvgVol = 0;
  _AvgVol_Duration = _AvgVol_DurationStart;
  platform::AudioSource* source = AudioSouceSet.get();
  if (source) source->Stop();
  platform::Microphone& mic = engine().System<platform::Microphone>();
  if (mic.IsRecording(kDevice)) {
    // The onset is noticed a frame late and speech starts softly: keep the half second before it.
    m_rec_end_pos = m_rec_start_pos;
    // Half the samples of one second: at 10000 Hz, position 3000 gives -2000, which wraps to
    // 148000 in a buffer of 150000.
    m_rec_start_pos = mic.GetPosition(kDevice) - _Mic_Rec_Freq / 2;
    if (m_rec_start_pos < 0) {
      const int length = source && source->clip ? source->clip->samples() : _Mic_Max_Rec_Sec * _Mic_Rec_Freq;
      m_rec_start_pos += length;
    }
    // The half second kept from before the onset counts towards both the length limit and the
    // playback time.
    _Had_Rec_Secs = 0.5f;
  } else {
    // With no recording to look back into, a new one starts without looping, so the utterance
    // begins at position 0.
    std::shared_ptr<platform::AudioClip> clip = mic.Start(kDevice, false, _Mic_Max_Rec_Sec, _Mic_Rec_Freq);
    if (source) source->clip = std::move(clip);
    m_rec_start_pos = 0;
    m_rec_end_pos = 0;
  }
}

void RepeatStateMachine::Listen_StateUpdate() {
  // A pet that becomes busy drops the utterance: PlayAction does not play it, and Idle later
  // starts a new recording.
  if (!CanSpeak()) {
    SetCurrentState(RepeatStates::PlayAction);
    return;
  }
  CalAvgVol();
  const float delta = engine().time.deltaTime;
  m_rec_end_pos = engine().System<platform::Microphone>().GetPosition(kDevice);
  _Had_Rec_Secs += delta;
  // Loud frames refill the countdown and quiet ones drain it, so by default 0.8 s of unbroken
  // quiet ends the utterance. The end level of 0.02 lies below the start level of 0.05, so speech
  // may grow softer after its onset without being cut off.
  if (_AvgVol > _RecEndThre) {
    _AvgVol_Duration = _AvgVol_DurationStart;
  } else {
    _AvgVol_Duration -= delta;
  }
  // With the defaults the length limit is reached at 15 - 0.6 = 14.4 s.
  if (_AvgVol_Duration <= 0 || _Had_Rec_Secs + kMaxRecordMargin >= static_cast<float>(_Mic_Max_Rec_Sec)) {
    SetCurrentState(RepeatStates::Speak);
  }
}

void RepeatStateMachine::Listen_ExitState() {
  SetListen(false);
}

void RepeatStateMachine::Speak_EnterState() {
  SetSpeak(true);
  _Had_Ply_Secs = 0;
  _AvgVol = 0;
  platform::AudioSource* source = AudioSouceSet.get();
  if (source) {
    source->Stop();
    source->loop = false;
    source->mute = false;
  }
  platform::Microphone& mic = engine().System<platform::Microphone>();
  if (mic.IsRecording(kDevice)) {
    // Recording ends before the clip is read and rewritten, so new samples do not land in the
    // middle of the cut.
    mic.End(kDevice);
    if (source && source->clip) {
      // Unroll the stretch from the looping buffer so it plays from position 0 in the order it was spoken.
      platform::AudioClip& clip = *source->clip;
      const int total = clip.samples();
      // Positions from another buffer size (tuning changed mid-recording) are folded into this one.
      const int start = ((m_rec_start_pos % total) + total) % total;
      const int end = ((m_rec_end_pos % total) + total) % total;
      int length = end - start;
      // An end before the start means the utterance ran over the end of the buffer: start 148000
      // and end 5000 of 150000 samples give -143000, then 7000.
      if (length < 0) length += total;
      // In that case the first piece is the 2000 samples up to the buffer's end, and the other
      // 5000 are read from position 0.
      const int first = std::min(total - start, length);
      std::vector<float> stretch(static_cast<std::size_t>(length));
      clip.GetData(std::span<float>(stretch).first(static_cast<std::size_t>(first)), start);
      if (length > first) clip.GetData(std::span<float>(stretch).subspan(static_cast<std::size_t>(first)), 0);
      // Only the start of the clip is overwritten and older audio may follow it, so
      // Speak_StateUpdate stops by time instead of waiting for the clip to end.
      clip.SetData(stretch, 0);
    }
  }
  if (source) source->Play();
}

void RepeatStateMachine::Speak_StateUpdate() {
  platform::AudioSource* source = AudioSouceSet.get();
  // The source's own position is used, not summed frame times. With the defaults a 3 s recording
  // is over at about 2.73 s, and entering Idle stops the source.
  _Had_Ply_Secs = source ? source->time() : 0.0f;
  // Ending a little early drops most of the quiet that closed the recording.
  if (_Had_Ply_Secs >= _Had_Rec_Secs - _AvgVol_DurationStart / 3) SetCurrentState(RepeatStates::Idle);
}

void RepeatStateMachine::Speak_ExitState() {
  SetSpeak(false);
  _AvgVol = 0;
}

// The microphone is left as it is here; Idle_EnterState ends any running recording and starts
// afresh.
void RepeatStateMachine::PlayAction_EnterState() {
  SetSpeak(false);
  SetListen(false);
  if (platform::AudioSource* source = AudioSouceSet.get()) source->Stop();
}

void RepeatStateMachine::PlayAction_StateUpdate() {
  if (PlayerAni && PlayerAni->IsCanSpeak()) SetCurrentState(RepeatStates::Idle);
}

void RepeatStateMachine::Stop_EnterState() {
  RestartLoopingRecording();
}

void RepeatStateMachine::ResolveSource() {
  if (!AudioSouceSet) AudioSouceSet = gameObject().GetComponent<platform::AudioSource>();
}

// The key is built from the state's name, so Idle with "StateUpdate" finds Idle_StateUpdate.
// Renaming a state or a handler alone makes the lookup fall back to DoNothing without a message.
// Stop has only an enter handler, so its other two suffixes resolve that way.
const platform::Operation* RepeatStateMachine::ResolveHandler(RepeatStates state, const char* suffix) {
  std::map<std::string, const platform::Operation*>& handlers = _cache[state];
  auto found = handlers.find(suffix);
  if (found != handlers.end()) return found->second;
  const platform::OperationTable* table = Operations();
  const platform::Operation* handler = table->Find(std::string(AnimalsStateName(state)) + "_" + suffix);
  if (!handler) handler = table->Find("DoNothing");
  handlers.emplace(suffix, handler);
  return handler;
}

void RepeatStateMachine::RunHandler(const platform::Operation* handler) {
  // Null until the first state is set, so an early Update and the first exit do nothing.
  if (handler) handler->call(*this, platform::MessageArg{}, handler->name);
}

void RepeatStateMachine::RestartLoopingRecording() {
  _AvgVol = 0;
  platform::AudioSource* source = AudioSouceSet.get();
  if (source) source->Stop();
  platform::Microphone& mic = engine().System<platform::Microphone>();
  if (mic.IsRecording(kDevice)) mic.End(kDevice);
  // Only our reference goes; whoever else holds the clip keeps it.
  if (source) source->clip.reset();
  // Tested after the source is stopped and its clip dropped, so without a device no old audio
  // stays attached.
  if (mic.devices().empty()) return;
  // Looping lets the wait for speech outlast the buffer.
  std::shared_ptr<platform::AudioClip> clip = mic.Start(kDevice, true, _Mic_Max_Rec_Sec, _Mic_Rec_Freq);
  if (source) source->clip = std::move(clip);
}

bool RepeatStateMachine::CanSpeak() const {
  return !PlayerAni || PlayerAni->IsCanSpeak();
}

void RepeatStateMachine::SetListen(bool on) {
  if (PlayerAni) PlayerAni->SetListenState(on);
}

void RepeatStateMachine::SetSpeak(bool on) {
  if (PlayerAni) PlayerAni->SetSpeakState(on);
}
