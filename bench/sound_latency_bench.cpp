// How soon a sound started in a frame is heard through the desktop's speaker: a one-shot played, the frame
// handed to SDL's sound thread (10 ms buffers), and the time until the buffer it starts in has played, as
// `pompom --stats` reports it (goal: under 25 ms on average). Without a sound card SDL's disk driver, which
// plays in real time into /dev/null, stands in.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/testing/harness.h"

namespace {

// The summed delay so far, in milliseconds.
double TotalMs(const platform::sdl::SoundDelay& d) {
  return d.meanMs * static_cast<double>(d.count);
}

void BM_SoundHeardAfterItsFrame(benchmark::State& state) {
  if (!std::getenv("SDL_AUDIODRIVER")) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  }
  platform::sdl::SdlSubsystem audio;
  platform::sdl::SdlAudioOutput speaker;
  if (!audio.Start(SDL_INIT_AUDIO, "no audio") || !speaker.Open()) {
    state.SkipWithError("no playback device");
    return;
  }
  platform::testing::Harness h;
  h.engine().System<platform::AudioSystem>().SetDevice(speaker.MakeDevice());
  auto* source = h.engine().CreateGameObject("Speaker").AddComponent<platform::AudioSource>();
  const auto clip = platform::synth::Tone(platform::synth::Waveform::Sine, 660.0f, 0.05f);
  double worstMs = 0;
  for (auto _ : state) {
    const platform::sdl::SoundDelay before = speaker.delay();
    source->PlayOneShot(clip);
    h.Step(1);
    // Heard once the sound thread has filled the buffer the sound starts in; a second means it never was.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (speaker.delay().count == before.count && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    const platform::sdl::SoundDelay after = speaker.delay();
    if (after.count == before.count) {
      state.SkipWithError("a sound was never heard");
      return;
    }
    const double ms = TotalMs(after) - TotalMs(before);
    worstMs = std::max(worstMs, ms);
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_SoundHeardAfterItsFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
