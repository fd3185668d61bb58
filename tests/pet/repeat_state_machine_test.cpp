// The voice repeat machine: its transitions, handler look-up, the level window, recordings that wrap the
// microphone buffer, the pet's speech gate and a spoken sentence in the house.
#include "pet/repeat_state_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pet/pet_controller.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/microphone.h"
#include "platform/audio/wav.h"
#include "platform/core/scene_registry.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_widget.h"

namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::Microphone;
using State = RepeatStates;

constexpr double kFrame = 1.0 / 30.0;
constexpr int kBuffer = 15 * 10000;

// The clip samples [0, length) as the machine left them.
std::vector<float> Head(const AudioClip& clip, int length) {
  std::vector<float> out(static_cast<std::size_t>(length));
  clip.GetData(out, 0);
  return out;
}

// A fresh engine with the simulated (quiet) microphone, and steps that wait for the machine.
class VoiceFixture : public ::testing::Test {
 protected:
  // Steps until `done` holds; the number of frames it took, or -1 after `seconds`.
  int StepUntil(const std::function<bool()>& done, double seconds) {
    const int limit = static_cast<int>(seconds / kFrame);
    for (int frame = 1; frame <= limit; ++frame) {
      h.Step();
      if (done()) return frame;
    }
    return -1;
  }
  int StepUntilState(State state, double seconds) {
    return StepUntil([&] { return machine->currentState() == state; }, seconds);
  }
  void Loud(float level) {
    h.microphone().SetSignal([level](double) { return level; });
  }

  platform::testing::Harness h;
  Microphone& mic = h.engine().System<Microphone>();
  RepeatStateMachine* machine = nullptr;
};

// A machine on an object with its own audio source and a debug label; no pet controller.
class PetVoiceMachine : public VoiceFixture {
 protected:
  PetVoiceMachine() {
    platform::GameObject& pet = h.engine().CreateGameObject("Pet");
    source = pet.AddComponent<AudioSource>();
    machine = pet.AddComponent<RepeatStateMachine>();
    label = h.engine().CreateGameObject("StateLabel").AddComponent<platform::UILabel>();
    machine->statelbl = label;
    h.Step();
  }

  AudioSource* source = nullptr;
  platform::UILabel* label = nullptr;
};

TEST_F(PetVoiceMachine, BeforeTheFirstStateNothingRuns) {
  EXPECT_FALSE(machine->hasState());
  h.StepSeconds(1);
  EXPECT_FALSE(mic.IsRecording(""));
  EXPECT_EQ(source->clip, nullptr);
  EXPECT_TRUE(machine->_cache.empty());
  EXPECT_EQ(h.engine().application.targetFrameRate, 30);
}

TEST_F(PetVoiceMachine, HandlersAreFoundByNameAndCachedPerStateAndSuffix) {
  struct Case {
    State state;
    const char* enter;
    const char* update;
    const char* exit;
  };
  // nullptr: the state has no such handler and gets DoNothing.
  const Case cases[] = {
      {State::Idle, "Idle_EnterState", "Idle_StateUpdate", "Idle_ExitState"},
      {State::Listen, "Listen_EnterState", "Listen_StateUpdate", "Listen_ExitState"},
      {State::Speak, "Speak_EnterState", "Speak_StateUpdate", "Speak_ExitState"},
      {State::PlayAction, "PlayAction_EnterState", "PlayAction_StateUpdate", "PlayAction_ExitState"},
      {State::Stop, "Stop_EnterState", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AnimalsStateName(c.state));
    machine->SetCurrentState(c.state);
    EXPECT_EQ(machine->currentState(), c.state);
    EXPECT_EQ(label->text, AnimalsStateName(c.state));
    auto& handlers = machine->_cache.at(c.state);
    ASSERT_EQ(handlers.size(), 3u);
    const std::pair<const char*, const char*> expected[] = {
        {"EnterState", c.enter}, {"StateUpdate", c.update}, {"ExitState", c.exit}};
    for (auto [suffix, name] : expected) {
      const platform::Operation* handler = handlers.at(suffix);
      ASSERT_NE(handler, nullptr);
      EXPECT_EQ(handler->name, name ? name : "DoNothing") << suffix;
    }
  }
  // A second visit reuses what was found.
  const platform::Operation* idleUpdate = machine->_cache.at(State::Idle).at("StateUpdate");
  machine->SetCurrentState(State::Idle);
  EXPECT_EQ(machine->_cache.at(State::Idle).at("StateUpdate"), idleUpdate);
  EXPECT_EQ(machine->_cache.size(), 5u);
}

TEST_F(PetVoiceMachine, IdleRecordsIntoALoopingBufferOnTheObjectsSource) {
  machine->SetCurrentState(State::Idle);
  EXPECT_EQ(machine->AudioSouceSet.get(), source);
  ASSERT_NE(source->clip, nullptr);
  EXPECT_EQ(source->clip->samples(), kBuffer);
  EXPECT_EQ(source->clip->frequency(), 10000);
  EXPECT_TRUE(mic.IsRecording(""));
  h.StepSeconds(16);  // round the buffer and beyond: still recording, still quiet
  EXPECT_TRUE(mic.IsRecording(""));
  EXPECT_EQ(machine->currentState(), State::Idle);
  // Idle keeps the position it saw this frame; the microphone has taken the frame's samples since.
  EXPECT_NEAR((mic.GetPosition("") - machine->m_rec_start_pos + kBuffer) % kBuffer, 333, 1);
}

TEST_F(PetVoiceMachine, SpeechStartsAtTheStartThreshold) {
  struct Case {
    float level;
    bool listens;
  };
  for (Case c : {Case{0.049f, false}, Case{0.05f, true}}) {
    SCOPED_TRACE(c.level);
    h.microphone().Silence();
    machine->SetCurrentState(State::Idle);
    h.StepSeconds(1);
    Loud(c.level);
    EXPECT_EQ(StepUntilState(State::Listen, 1) > 0, c.listens);
  }
  // The onset: the last half second before it belongs to the recording.
  EXPECT_EQ(label->text, "Listen");
  EXPECT_FLOAT_EQ(machine->_Had_Rec_Secs, 0.5f);
  EXPECT_FLOAT_EQ(machine->_AvgVol_Duration, 0.8f);
  // m_rec_end_pos keeps the position Idle saw at the onset.
  EXPECT_GT(machine->m_rec_end_pos, 5000);
  EXPECT_EQ(machine->m_rec_start_pos, machine->m_rec_end_pos - 5000);
}

TEST_F(PetVoiceMachine, TheHalfSecondBeforeAnEarlyOnsetComesFromTheEndOfTheBuffer) {
  machine->SetCurrentState(State::Idle);
  Loud(0.5f);
  ASSERT_GT(StepUntilState(State::Listen, 1), 0);
  EXPECT_LT(machine->m_rec_end_pos, 5000);
  EXPECT_EQ(machine->m_rec_start_pos, machine->m_rec_end_pos - 5000 + kBuffer);
}

TEST_F(PetVoiceMachine, TheLevelIsZeroWhileTheWritePositionIsAtMost100) {
  // Stop records without watching, so the level can be read by hand around the buffer's start.
  machine->SetCurrentState(State::Stop);
  Loud(0.5f);
  const auto at = [&](int position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(mic.GetPosition(""), position);
    return machine->CalAvgVol();
  };
  // 0.005 s frames take 50 samples each.
  EXPECT_EQ(at(0), 0.0f);
  h.engine().RunFrame(0.005);
  EXPECT_EQ(at(50), 0.0f);
  h.engine().RunFrame(0.005);
  EXPECT_EQ(at(100), 0.0f);
  h.engine().RunFrame(0.005);
  EXPECT_EQ(at(150), 0.5f);
  EXPECT_EQ(machine->_AvgVol, 0.5f);

  // Again right after the buffer wraps, though it is loud all round.
  h.engine().RunFrame(14.9999 - 0.015);
  ASSERT_EQ(mic.GetPosition(""), kBuffer - 1);
  EXPECT_EQ(machine->CalAvgVol(), 0.5f);
  h.engine().RunFrame(0.0051);
  EXPECT_EQ(at(50), 0.0f);
  h.engine().RunFrame(0.005);
  EXPECT_EQ(at(100), 0.0f);
  h.engine().RunFrame(0.005);
  EXPECT_EQ(at(150), 0.5f);
  EXPECT_EQ(machine->currentState(), State::Stop);
}

TEST_F(PetVoiceMachine, ALoudStartOfTheBufferIsNotTakenAsSpeech) {
  Loud(0.5f);
  machine->SetCurrentState(State::Idle);
  h.engine().RunFrame(0.005);  // Update saw 0
  h.engine().RunFrame(0.005);  // 50
  h.engine().RunFrame(0.005);  // 100
  EXPECT_EQ(machine->currentState(), State::Idle);
  h.engine().RunFrame(0.005);  // 150
  EXPECT_EQ(machine->currentState(), State::Listen);
}

TEST_F(PetVoiceMachine, QuietForTheCountdownEndsTheRecording) {
  struct Case {
    float tail;
    bool ends;
  };
  // At the end threshold the user counts as quiet; just above it as still speaking.
  for (Case c : {Case{0.0f, true}, Case{0.02f, true}, Case{0.021f, false}}) {
    SCOPED_TRACE(c.tail);
    h.microphone().Silence();
    machine->SetCurrentState(State::Idle);
    h.StepSeconds(1);
    const float tail = c.tail;
    h.microphone().SetSignal([tail](double t) { return t < 1.0 ? 0.3f : tail; });
    ASSERT_GT(StepUntilState(State::Listen, 1), 0);
    // Until the signal falls, and the window with it.
    ASSERT_GT(StepUntil([&] { return machine->_AvgVol <= c.tail; }, 2), 0);
    const int quietFrames = StepUntilState(State::Speak, 2);
    if (!c.ends) {
      EXPECT_EQ(quietFrames, -1);
      EXPECT_EQ(machine->currentState(), State::Listen);
      continue;
    }
    // The frame that saw the quiet counted down too.
    EXPECT_NEAR((quietFrames + 1) * kFrame, 0.8, 1.5 * kFrame);
    EXPECT_EQ(label->text, "Speak");
  }
}

TEST_F(PetVoiceMachine, PlaybackEndsAThirdOfTheCountdownBeforeTheRecordingEnds) {
  machine->SetCurrentState(State::Idle);
  h.StepSeconds(1);
  h.microphone().SetSignal([](double t) { return t < 2.0 ? 0.3f : 0.0f; });
  ASSERT_GT(StepUntilState(State::Speak, 5), 0);
  const std::shared_ptr<AudioClip> recording = source->clip;
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->loop);
  EXPECT_FALSE(mic.IsRecording(""));
  const float end = machine->_Had_Rec_Secs - 0.8f / 3;
  float before = 0;
  ASSERT_GT(StepUntil(
                [&] {
                  if (machine->currentState() == State::Speak) before = machine->_Had_Ply_Secs;
                  return machine->currentState() == State::Idle;
                },
                5),
            0);
  EXPECT_LT(before, end);
  EXPECT_GE(machine->_Had_Ply_Secs, end);
  EXPECT_LT(machine->_Had_Ply_Secs, end + 1.5 * kFrame);
  // Back in Idle: playback stopped, a fresh looping buffer replaces the recording.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NE(source->clip, recording);
  EXPECT_TRUE(mic.IsRecording(""));
  EXPECT_EQ(machine->_AvgVol, 0.0f);
  EXPECT_EQ(label->text, "Idle");
}

TEST_F(PetVoiceMachine, ARecordingAcrossTheBufferEndPlaysBackInOrder) {
  machine->SetCurrentState(State::Idle);
  h.StepSeconds(14);
  // A rising ramp: each sample is 5e-6 above the one before.
  h.microphone().SetSignal([](double t) { return t < 3.0 ? static_cast<float>(0.1 + 0.05 * t) : 0.0f; });
  ASSERT_GT(StepUntilState(State::Speak, 6), 0);
  ASSERT_GT(machine->m_rec_start_pos, machine->m_rec_end_pos) << "the stretch should wrap";
  const int length = machine->m_rec_end_pos - machine->m_rec_start_pos + kBuffer;
  const std::vector<float> played = Head(*source->clip, length);

  // Quiet before the onset, then the ramp unbroken, then the quiet that ended it.
  int first = 0;
  while (first < length && played[static_cast<std::size_t>(first)] == 0.0f) ++first;
  EXPECT_GT(first, 4000);
  EXPECT_LE(first, 5000);
  EXPECT_NEAR(played[static_cast<std::size_t>(first)], 0.1f, 1e-5f);
  int last = first;
  while (last + 1 < length && played[static_cast<std::size_t>(last + 1)] != 0.0f) {
    const float step = played[static_cast<std::size_t>(last + 1)] - played[static_cast<std::size_t>(last)];
    ASSERT_NEAR(step, 5e-6f, 1e-6f) << "at " << last;
    ++last;
  }
  EXPECT_EQ(last - first + 1, 30000);
  EXPECT_NEAR(length - last - 1, 0.8 * 10000, 1000);
}

TEST_F(PetVoiceMachine, SpeakingWithoutPauseEndsAt15SecondsCountingTheHalfSecondBefore) {
  // A hum below the start threshold, then talk that never pauses.
  h.microphone().SetSignal(
      [](double t) { return t < 1.0 ? 0.04f : 0.4f + 0.3f * static_cast<float>(std::sin(t * 2000)); });
  machine->SetCurrentState(State::Idle);
  ASSERT_GT(StepUntilState(State::Listen, 2), 0);
  const int frames = StepUntilState(State::Speak, 16);
  EXPECT_NEAR(frames * kFrame, 15.0 - 0.6 - 0.5, 1.5 * kFrame);
  EXPECT_GE(machine->_Had_Rec_Secs + 0.6f, 15.0f);
  EXPECT_LT(machine->_Had_Rec_Secs + 0.6f, 15.0f + kFrame);
  int length = machine->m_rec_end_pos - machine->m_rec_start_pos;
  if (length < 0) length += kBuffer;
  EXPECT_NEAR(length, machine->_Had_Rec_Secs * 10000, 400);
  // The half second before the onset holds the hum, the rest the talk.
  const std::vector<float> played = Head(*source->clip, length);
  // One frame of talk came in before the onset was noticed.
  EXPECT_NEAR(std::count(played.begin(), played.end(), 0.04f), 5000 - 333, 2);
  EXPECT_GT(*std::min_element(played.begin(), played.end()), 0.03f);
}

TEST_F(PetVoiceMachine, ListenWithNothingRecordingRecordsOnceFromTheStart) {
  Loud(0.3f);
  machine->SetCurrentState(State::Listen);
  EXPECT_TRUE(mic.IsRecording(""));
  EXPECT_EQ(machine->m_rec_start_pos, 0);
  EXPECT_EQ(machine->m_rec_end_pos, 0);
  EXPECT_EQ(machine->_Had_Rec_Secs, 0.0f);
  h.StepSeconds(1);
  h.microphone().Silence();
  ASSERT_GT(StepUntilState(State::Speak, 2), 0);
  EXPECT_EQ(machine->m_rec_start_pos, 0);
  EXPECT_NEAR(machine->m_rec_end_pos, machine->_Had_Rec_Secs * 10000, 400);
}

TEST_F(PetVoiceMachine, WithoutAMicrophoneTheMachineStaysIdle) {
  mic.SetSource(nullptr);
  machine->SetCurrentState(State::Idle);
  h.StepSeconds(3);
  EXPECT_EQ(machine->currentState(), State::Idle);
  EXPECT_EQ(machine->_AvgVol, 0.0f);
  EXPECT_EQ(source->clip, nullptr);
  EXPECT_FALSE(h.Logged("Microphone.Start: no capture device"));
}

TEST_F(PetVoiceMachine, StopKeepsRecordingButWaitsForAnotherWrite) {
  machine->SetCurrentState(State::Stop);
  Loud(0.5f);
  h.StepSeconds(20);
  EXPECT_EQ(machine->currentState(), State::Stop);
  EXPECT_TRUE(mic.IsRecording(""));
  EXPECT_EQ(source->clip->samples(), kBuffer);
  EXPECT_EQ(machine->_AvgVol, 0.0f);
  machine->SetCurrentState(State::Idle);
  EXPECT_GT(StepUntilState(State::Listen, 1), 0);
}

TEST_F(PetVoiceMachine, PlayActionWaitsForAPetController) {
  machine->SetCurrentState(State::PlayAction);
  h.StepSeconds(2);
  EXPECT_EQ(machine->currentState(), State::PlayAction);
}

// The machine beside a pet controller whose speech gate the test drives: the pet's voice (its own source),
// the radio flag, and an animator whose only state is tagged "Idle".
class PetVoiceMachineWithPet : public VoiceFixture {
 protected:
  PetVoiceMachineWithPet() {
    platform::AnimatorControllerDesc desc;
    for (const char* trigger : {"EnterGame", "EnterTouch", "EnterAction", "EnterMultType", "Prologue"}) {
      desc.parameters.push_back({trigger, platform::AnimatorParameterType::Trigger});
    }
    for (const char* integer : {"TouchType", "ActionType", "MultTouchType"}) {
      desc.parameters.push_back({integer, platform::AnimatorParameterType::Int});
    }
    desc.parameters.push_back({"Speak", platform::AnimatorParameterType::Bool});
    desc.parameters.push_back({"Listen", platform::AnimatorParameterType::Bool});
    desc.states.push_back({.name = "idle", .tag = "Idle", .length = 1, .loop = true});

    platform::Engine::ConstructionScope scope(h.engine());
    platform::GameObject& go = h.engine().CreateGameObject("Pompom");
    // The machine's source comes first, so it is the one the machine takes.
    repeatSource = go.AddComponent<AudioSource>();
    voice = go.AddComponent<AudioSource>();
    animator = go.AddComponent<platform::Animator>();
    animator->SetController(platform::AnimatorController::Make(std::move(desc)));
    machine = go.AddComponent<RepeatStateMachine>();
    pet = go.AddComponent<PetController>();
    pet->AudioSet = voice;
    pet->TouchActions.resize(9);
    pet->TouchMultAudios.resize(3);
  }

  // A second of sound on the pet's voice, as a touch plays.
  void PetMakesASound() {
    auto clip = AudioClip::Create("touch", 10000, 1, 10000);
    pet->PlayAudio(clip, true);
  }
  bool Listening() const { return animator->GetBool("Listen"); }
  bool Speaking() const { return animator->GetBool("Speak"); }

  AudioSource* repeatSource = nullptr;
  AudioSource* voice = nullptr;
  platform::Animator* animator = nullptr;
  PetController* pet = nullptr;
};

TEST_F(PetVoiceMachineWithPet, ThePetSetsTheFirstStateAndTheMachineIdlesOnceThePetIsFree) {
  // The controller's first write came before the machine's Start: the source was resolved for it.
  EXPECT_TRUE(machine->hasState());
  EXPECT_EQ(machine->currentState(), State::PlayAction);
  EXPECT_EQ(machine->AudioSouceSet.get(), repeatSource);
  ASSERT_GT(StepUntilState(State::Idle, 10), 0);
  EXPECT_EQ(machine->PlayerAni.get(), pet);
  EXPECT_TRUE(mic.IsRecording(""));
  EXPECT_EQ(repeatSource->clip->samples(), kBuffer);
}

TEST_F(PetVoiceMachineWithPet, TheFlagsFollowListeningAndSpeaking) {
  ASSERT_GT(StepUntilState(State::Idle, 10), 0);
  h.microphone().SetSignal([](double t) { return t < 1.0 ? 0.3f : 0.0f; });
  ASSERT_GT(StepUntilState(State::Listen, 1), 0);
  EXPECT_TRUE(Listening());
  EXPECT_FALSE(Speaking());
  // Left over from whatever played on the source before: the repeat plays once, and is heard.
  repeatSource->loop = true;
  repeatSource->mute = true;
  ASSERT_GT(StepUntilState(State::Speak, 3), 0);
  EXPECT_FALSE(Listening());
  EXPECT_TRUE(Speaking());
  EXPECT_FALSE(repeatSource->loop);
  EXPECT_FALSE(repeatSource->mute);
  // Speaking the recording on the machine's own source does not close the gate.
  ASSERT_GT(StepUntilState(State::Idle, 3), 0);
  EXPECT_FALSE(Listening());
  EXPECT_FALSE(Speaking());
}

TEST_F(PetVoiceMachineWithPet, WritingPlayActionAgainRerunsItsExitAndEntry) {
  ASSERT_GT(StepUntilState(State::Idle, 10), 0);
  machine->SetCurrentState(State::PlayAction);
  for (int write = 0; write < 2; ++write) {
    SCOPED_TRACE(write);
    repeatSource->clip = AudioClip::Create("playing", 10000, 1, 10000);
    repeatSource->Play();
    animator->SetBool("Speak", true);
    animator->SetBool("Listen", true);
    machine->SetCurrentState(State::PlayAction);
    EXPECT_FALSE(repeatSource->isPlaying());
    EXPECT_FALSE(Speaking());
    EXPECT_FALSE(Listening());
  }
}

TEST_F(PetVoiceMachineWithPet, ATouchWhileTheUserSpeaksDropsTheRecording) {
  ASSERT_GT(StepUntilState(State::Idle, 10), 0);
  Loud(0.3f);
  ASSERT_GT(StepUntilState(State::Listen, 1), 0);
  h.StepSeconds(1);
  const std::shared_ptr<AudioClip> dropped = repeatSource->clip;
  // What the pet controller does on a touch.
  PetMakesASound();
  machine->SetCurrentState(State::PlayAction);
  EXPECT_FALSE(Listening());
  h.microphone().Silence();
  // Nothing is heard back while the touch sound plays; then listening starts again.
  const int frames = StepUntil(
      [&] {
        EXPECT_FALSE(repeatSource->isPlaying());
        return machine->currentState() != State::PlayAction;
      },
      3);
  EXPECT_NEAR(frames * kFrame, 1.0, 2 * kFrame);
  EXPECT_EQ(machine->currentState(), State::Idle);
  EXPECT_NE(repeatSource->clip, dropped);
  EXPECT_TRUE(mic.IsRecording(""));
  Loud(0.3f);
  EXPECT_GT(StepUntilState(State::Listen, 1), 0);
}

TEST_F(PetVoiceMachineWithPet, ABusyPetStopsListeningAndTheRadioKeepsItWaiting) {
  ASSERT_GT(StepUntilState(State::Idle, 10), 0);
  Loud(0.3f);
  ASSERT_GT(StepUntilState(State::Listen, 1), 0);
  pet->isRadioPlaying = true;
  h.Step();
  EXPECT_EQ(machine->currentState(), State::PlayAction);
  EXPECT_FALSE(Listening());
  h.StepSeconds(3);
  EXPECT_EQ(machine->currentState(), State::PlayAction);
  pet->isRadioPlaying = false;
  h.Step();
  EXPECT_EQ(machine->currentState(), State::Idle);
}

// A spoken sentence through the simulated microphone in the house.
TEST(PetVoiceMachineScene, ASpokenSentenceIsRepeatedInTheHouse) {
  if (!platform::SceneRegistry::Global().Has("GameScene")) GTEST_SKIP() << "no GameScene yet";
  const std::string fixture = std::string(POMPOM_SOURCE_DIR) + "/tests/fixtures/hello_10k.wav";
  const std::shared_ptr<AudioClip> sentence = platform::LoadWav(fixture);
  ASSERT_NE(sentence, nullptr);
  ASSERT_EQ(sentence->frequency(), 10000);

  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene("GameScene"));
  auto* machine = h.FindObjectOfType<RepeatStateMachine>();
  auto* pet = h.FindObjectOfType<PetController>();
  ASSERT_NE(machine, nullptr);
  ASSERT_NE(pet, nullptr);
  ASSERT_NE(pet->playerAni.get(), nullptr);
  const auto step = [&](double seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      h.Step();
      if (done()) return true;
    }
    return false;
  };
  // The entrance plays first; the pet listens once it is free.
  ASSERT_TRUE(step(30, [&] { return machine->currentState() == State::Idle; }));
  h.StepSeconds(1);
  ASSERT_EQ(machine->currentState(), State::Idle);

  h.microphone().PlayWav(fixture);
  std::vector<State> seen{State::Idle};
  std::vector<float> played;
  bool flagsFollowed = true;
  ASSERT_TRUE(step(10, [&] {
    const State now = machine->currentState();
    if (now != seen.back()) {
      seen.push_back(now);
      if (now == State::Speak) {
        int length = machine->m_rec_end_pos - machine->m_rec_start_pos;
        if (length < 0) length += machine->AudioSouceSet->clip->samples();
        played = Head(*machine->AudioSouceSet->clip, length);
      }
    }
    flagsFollowed = flagsFollowed && pet->playerAni->GetBool("Listen") == (now == State::Listen) &&
                    pet->playerAni->GetBool("Speak") == (now == State::Speak);
    return seen.size() == 4;
  }));
  EXPECT_EQ(seen, (std::vector<State>{State::Idle, State::Listen, State::Speak, State::Idle}));
  EXPECT_TRUE(flagsFollowed);

  // The played stretch is the sentence, sample for sample, after part of the half second before it and
  // followed by the quiet that ended it.
  const std::span<const float> spoken = sentence->data();
  std::size_t firstSpoken = 0;
  while (firstSpoken < spoken.size() && spoken[firstSpoken] == 0.0f) ++firstSpoken;
  std::size_t firstPlayed = 0;
  while (firstPlayed < played.size() && played[firstPlayed] == 0.0f) ++firstPlayed;
  ASSERT_LT(firstPlayed, played.size());
  ASSERT_GE(firstPlayed, firstSpoken);
  const std::size_t offset = firstPlayed - firstSpoken;
  EXPECT_LE(offset, 5000u);
  ASSERT_LE(offset + spoken.size(), played.size()) << "the whole sentence is in the recording";
  for (std::size_t i = firstSpoken; i < spoken.size(); ++i) {
    ASSERT_EQ(played[offset + i], spoken[i]) << "sample " << i;
  }
  const std::size_t trailing = played.size() - offset - spoken.size();
  EXPECT_LT(trailing, static_cast<std::size_t>(1.0 * 10000));
  for (std::size_t i = offset + spoken.size(); i < played.size(); ++i) ASSERT_EQ(played[i], 0.0f);
}

}  // namespace
