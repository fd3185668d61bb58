// Cost of the mixer: one second of 44.1 kHz stereo output from 16 playing sources (goal: under 5 ms), and the
// allocations of the audio work in an engine frame (goal: none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/microphone.h"
#include "platform/audio/simulated_capture_source.h"
#include "platform/audio/synth.h"
#include "platform/audio/voice_mixer.h"
#include "platform/testing/harness.h"

namespace {

// 16 sources on fresh objects: mixed waveforms, clip rates and pitches, half of them looping.
std::vector<platform::AudioSource*> AddSources(platform::testing::Harness& h) {
  const platform::synth::Waveform waves[] = {
      platform::synth::Waveform::Sine, platform::synth::Waveform::Square, platform::synth::Waveform::Triangle,
      platform::synth::Waveform::Saw};
  const float pitches[] = {0.5f, 0.8f, 1.0f, 1.0f, 1.25f, 1.5f, 2.0f, 0.9f};
  const int rates[] = {44100, 22050, 10000, 48000};
  std::vector<platform::AudioSource*> sources;
  for (int i = 0; i < 16; ++i) {
    auto* s = h.engine().CreateGameObject("Source").AddComponent<platform::AudioSource>();
    // Looping sources get short clips so they wrap many times; the others last the whole second.
    const bool loop = i % 2 == 0;
    s->clip = platform::synth::Tone(waves[i % 4], 220.0f + 40.0f * static_cast<float>(i), loop ? 0.3f : 2.5f,
                                    0.1f, rates[i % 4]);
    s->loop = loop;
    s->pitch = pitches[i % 8];
    s->volume = 0.8f;
    sources.push_back(s);
  }
  return sources;
}

void BM_Mixer16Sources1s(benchmark::State& state) {
  platform::testing::Harness h;
  auto& audio = h.engine().System<platform::AudioSystem>();
  const std::vector<platform::AudioSource*> sources = AddSources(h);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    for (auto* s : sources) s->Play();
    const std::uint64_t before = bench::AllocationCount();
    audio.Render(44100);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Mixer16Sources1s)->Unit(benchmark::kMillisecond);

// The audio work of one 1/30 s engine frame: the 16 sources mixed and a looping recording of a noisy room.
void BM_AudioFrame(benchmark::State& state) {
  platform::testing::Harness h;
  auto& audio = h.engine().System<platform::AudioSystem>();
  auto& mic = h.engine().System<platform::Microphone>();
  const std::vector<platform::AudioSource*> sources = AddSources(h);
  mic.simulated().Play(platform::synth::Noise(30.0f, 3, 0.5f, 16000));
  auto clip = mic.Start("", true, 15, 10000);
  h.Step(1);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    for (auto* s : sources) {
      if (!s->isPlaying()) s->Play();
    }
    const std::uint64_t before = bench::AllocationCount();
    audio.OnEndOfFrame();
    mic.OnEndOfFrame();
    allocations += bench::AllocationCount() - before;
  }
  benchmark::DoNotOptimize(clip->data()[0]);
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AudioFrame)->Unit(benchmark::kMicrosecond);

// The desktop's sound thread: one 10 ms buffer at 48 kHz mixed from the 16 sources' voices (goal: well under
// the buffer's 10 ms), and the frame's side, telling the mixer what changed (goal: no allocations).
class BenchVoiceDevice final : public platform::AudioDevice {
 public:
  BenchVoiceDevice() : voices(48000) {}
  int sampleRate() const override { return 48000; }
  void Push(std::span<const float>) override {}
  platform::VoiceMixer* voiceMixer() override { return &voices; }
  void Publish() override { voices.Publish(1); }
  platform::VoiceMixer voices;
};

void BM_VoiceMixerBuffer(benchmark::State& state) {
  platform::testing::Harness h;
  auto& device = h.engine().System<platform::AudioSystem>().SetDevice(std::make_unique<BenchVoiceDevice>());
  const std::vector<platform::AudioSource*> sources = AddSources(h);
  std::vector<float> buffer(2 * 480);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    for (auto* s : sources) {
      if (!s->isPlaying()) s->Play();
    }
    const std::uint64_t before = bench::AllocationCount();
    h.engine().System<platform::AudioSystem>().OnVisibility();
    allocations += bench::AllocationCount() - before;
    device.voices.Render(buffer);
  }
  benchmark::DoNotOptimize(buffer[0]);
  state.counters["frame allocs/iter"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_VoiceMixerBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
