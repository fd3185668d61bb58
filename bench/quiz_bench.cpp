// The quiz's frame while its bar drains; it may not allocate.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "minigames/quiz/game_math_controller.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"

namespace {

void BM_QuizFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!h.LoadScene(SceneNames::kGameMath)) {
    state.SkipWithError("GameMath is not registered");
    return;
  }
  auto* quiz = h.FindObjectOfType<GameMathController>();
  quiz->StartPlay();
  h.Step(3);
  // A new game every 200 frames, outside the timed frames, keeps the bar from running out.
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (++frames % 200 == 0) {
      state.PauseTiming();
      quiz->StartPlay();
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    h.Step();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_QuizFrame);

}  // namespace
