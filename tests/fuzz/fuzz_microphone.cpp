// The microphone's stream on any samples (NaN, infinities, the largest floats, silence between): heard by the
// pet's voice machine, which listens, records and plays it back, and mixed for the speaker on the frame
// thread or on the sound thread's voices. Nothing crashes or trips a sanitizer, and every sample that reaches
// the speaker is a number in [-1, 1].
//
// Input: a byte choosing the mixer, then the samples as raw 32-bit floats.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "pet/repeat_state_machine.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/microphone.h"
#include "platform/audio/simulated_capture_source.h"
#include "platform/audio/voice_mixer.h"
#include "platform/core/log.h"
#include "platform/host/session.h"

namespace {

// Enough frames for the machine to hear the samples, wait out the quiet after them and play them back.
constexpr int kFrames = 150;
constexpr int kRate = 44100;
constexpr int kFrameSamples = kRate / 30;

// The speaker's sound thread, pulled here after each frame.
class PulledSpeaker final : public platform::AudioDevice {
 public:
  int sampleRate() const override { return kRate; }
  void Push(std::span<const float>) override {}
  platform::VoiceMixer* voiceMixer() override { return &voices; }
  void Publish() override { voices.Publish(++stamp_); }

  platform::VoiceMixer voices{kRate};

 private:
  std::int64_t stamp_ = 0;
};

void MustBeHeard(std::span<const float> samples) {
  for (const float s : samples) {
    if (!(s >= -1 && s <= 1)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetEcho(false);
  if (size == 0) return 0;
  const bool soundThread = (data[0] & 1) != 0;
  std::vector<float> samples((size - 1) / sizeof(float));
  std::memcpy(samples.data(), data + 1, samples.size() * sizeof(float));

  platform::Session session;
  platform::Engine& engine = session.engine();
  platform::AudioSystem& audio = engine.System<platform::AudioSystem>();
  platform::MemoryAudioDevice* memory = nullptr;
  PulledSpeaker* speaker = nullptr;
  if (soundThread) {
    speaker = &audio.SetDevice(std::make_unique<PulledSpeaker>());
  } else {
    memory = &audio.SetDevice(std::make_unique<platform::MemoryAudioDevice>(kRate));
  }
  platform::GameObject& pet = engine.CreateGameObject("Pet");
  pet.AddComponent<platform::AudioSource>();
  RepeatStateMachine& machine = *pet.AddComponent<RepeatStateMachine>();
  session.Step(1);
  machine.SetCurrentState(RepeatStates::Idle);
  session.microphone().Push(samples);
  std::vector<float> block(2 * kFrameSamples);
  for (int frame = 0; frame < kFrames; ++frame) {
    session.Step(1);
    if (!std::isfinite(machine._AvgVol)) std::abort();
    if (speaker) {
      speaker->voices.Render(block);
      MustBeHeard(block);
    }
  }
  if (memory) MustBeHeard(memory->samples);
  return 0;
}
