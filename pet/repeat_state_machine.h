// RepeatStateMachine: keeps the microphone recording, notices when the user starts to speak, records until a
// pause and plays the stretch back through the pet's voice while the pet shows its speaking animation.
#pragma once

#include <array>
#include <map>
#include <string>

#include "pet/repeat_states.h"
#include "platform/core/behaviour.h"

namespace platform {
class AudioSource;
class UILabel;
}  // namespace platform

class PetController;

class RepeatStateMachine : public platform::Behaviour {
 public:
  // The current state and its resolved handlers; before the first state is set all three do nothing.
  class State {
   public:
    bool hasState = false;
    RepeatStates current = RepeatStates::Idle;
    const platform::Operation* DoStateUpdate = nullptr;
    const platform::Operation* enterState = nullptr;
    const platform::Operation* exitState = nullptr;
  };

  // Tuning.
  float _RecStaThre = 0.05f;
  float _RecEndThre = 0.02f;
  float _AvgVol_DurationStart = 0.8f;
  int _Mic_Rec_Freq = 10000;
  int _Mic_Max_Rec_Sec = 15;

  // Working state.
  float _AvgVol = 0;
  float _AvgVol_Duration = 0;
  float _Had_Rec_Secs = 0;
  float _Had_Ply_Secs = 0;
  int m_rec_start_pos = 0;
  int m_rec_end_pos = 0;
  std::array<float, 256> m_dataForCalAvgVol{};
  platform::Ref<platform::AudioSource> AudioSouceSet;
  platform::Ref<platform::UILabel> statelbl;
  platform::Ref<PetController> PlayerAni;
  // Handlers resolved per state and per suffix ("EnterState", "StateUpdate", "ExitState").
  std::map<RepeatStates, std::map<std::string, const platform::Operation*>> _cache;

  RepeatStates currentState() const { return state_.current; }
  bool hasState() const { return state_.hasState; }
  // Runs a state change, also when `state` equals the current one.
  void SetCurrentState(RepeatStates state);
  float CalAvgVol();

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void DoNothing() {}
  void Idle_EnterState();
  void Idle_StateUpdate();
  void Idle_ExitState() {}
  void Listen_EnterState();
  void Listen_StateUpdate();
  void Listen_ExitState();
  void Speak_EnterState();
  void Speak_StateUpdate();
  void Speak_ExitState();
  void PlayAction_EnterState();
  void PlayAction_StateUpdate();
  void PlayAction_ExitState() {}
  void Stop_EnterState();

 private:
  // Takes the audio source of this object when the scene left AudioSouceSet unset.
  void ResolveSource();
  // The handler "<state>_<suffix>" from Operations(), or DoNothing; stored in _cache on first use.
  const platform::Operation* ResolveHandler(RepeatStates state, const char* suffix);
  void RunHandler(const platform::Operation* handler);
  // Ends a running recording, drops the source's clip and starts a fresh looping one (Idle and Stop).
  void RestartLoopingRecording();
  // While no pet controller is known the pet counts as free.
  bool CanSpeak() const;
  void SetListen(bool on);
  void SetSpeak(bool on);

  State state_;
};
