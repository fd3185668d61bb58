// The idle house in the window: what a frame of it costs the processor, counted over every thread of the
// process (a software rasteriser's included), and what that comes to at the house's 30 frames a second.
// Run it where OpenGL is drawn in software (LIBGL_ALWAYS_SOFTWARE=1) for the laptop without a graphics chip.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "bench/alloc_counter.h"
#include "platform/sdl/desktop.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"

namespace {

constexpr double kHouseFrameRate = 30;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One offscreen window for the process; closing it would unload the GL driver.
platform::sdl::Desktop* Window() {
  static platform::sdl::Desktop* desktop = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto* d = new platform::sdl::Desktop();
    platform::sdl::DesktopOptions options;
    options.sound = false;
    options.rememberWindow = false;
    return d->Open(options) ? d : nullptr;
  }();
  return desktop;
}

void BM_IdleHouseWindowFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  platform::sdl::Desktop* desktop = Window();
  if (!desktop) {
    state.SkipWithError("no offscreen OpenGL 3.3 window");
    return;
  }
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::HarnessOptions options;
  options.host = desktop->Host();
  // Frames of the house's length, one after another: the cost of each, not the wait between them.
  options.host.frameTime = [](platform::Engine&) { return 1.0 / kHouseFrameRate; };
  platform::testing::Harness h(options);
  if (!h.LoadScene("GameScene")) {
    state.SkipWithError("GameScene is not registered");
    return;
  }
  // The camera's swing and the pet's entrance are over; the pet idles.
  h.StepSeconds(8);
  const std::uint64_t allocations = bench::AllocationCount();
  const double cpu = ProcessCpuSeconds();
  std::int64_t frames = 0;
  for (auto _ : state) {
    h.Step();
    ++frames;
  }
  const double cpuMsPerFrame = (ProcessCpuSeconds() - cpu) * 1000 / static_cast<double>(frames);
  state.counters["cpu_ms_per_frame"] = cpuMsPerFrame;
  state.counters["core_percent_at_30fps"] = cpuMsPerFrame * kHouseFrameRate / 10;
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleHouseWindowFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(300);

}  // namespace
