// The memory table's frame while a seven-pair deck is dealt; it may not allocate.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "minigames/memory/memory_game_controller.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"

namespace {

void BM_MemoryDealFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!h.LoadScene(SceneNames::kGameMemory)) {
    state.SkipWithError("GameMemory is not registered");
    return;
  }
  auto* game = h.FindObjectOfType<MemoryGameController>();
  game->pairCount = 7;
  game->RestartGame();
  h.Step(3);
  std::uint64_t dealAllocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (!game->isDealing) {
      // A new deal is set up outside the timed frames.
      state.PauseTiming();
      game->RestartGame();
      h.Step(3);
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    h.Step();
    dealAllocations += bench::AllocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(dealAllocations) / static_cast<double>(frames);
}
BENCHMARK(BM_MemoryDealFrame);

}  // namespace
