// Steady scene frames for the benchmarks.
#include "bench/scene_frames.h"

#include "bench/alloc_counter.h"

namespace bench {

// There is no warm-up here, so callers settle the scene first. One allocation in 1000 frames shows
// as 0.001.
void StepSceneFrames(benchmark::State& state, platform::testing::Harness& h) {
  const std::uint64_t before = AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    h.Step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}

}  // namespace bench
