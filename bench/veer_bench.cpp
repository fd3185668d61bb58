// The runner under load: a frame of the shipped scene once 500 road pieces have been laid, with the car
// driven through every corner by taps, pieces laid ahead and parked behind, and its pickups scoring.
#include <benchmark/benchmark.h>

#include <limits>

#include "bench/alloc_counter.h"
#include "minigames/veer/veer_game_controller.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"
#include "tests/minigames/veer/veer_driver.h"

namespace {

int PiecesLaid(platform::testing::Harness& h) {
  int n = 0;
  for (const auto& go : h.engine().activeScene().objects()) {
    n += go->name == "RoadStraight(Clone)" || go->name == "RoadTurn(Clone)";
  }
  return n;
}

void BM_VeerFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!h.LoadScene(SceneNames::kGameVeer)) {
    state.SkipWithError("GameVeer is not registered");
    return;
  }
  auto* game = h.FindObjectOfType<VeerGameController>();
  // The speed-up tests the player, not the frame: the driver keeps the starting speed.
  game->levelUpEveryScore = std::numeric_limits<int>::max();
  game->Unpause();
  veer_test::Driver driver(h, *game);
  // Pooled pieces are made once; the count of road objects is what has ever been made, so laid pieces are
  // counted by distance along the road instead.
  const auto laid = [&] {
    const platform::Vec3 next = game->nextRoadSection.get()->transform().position();
    return static_cast<int>((next.x + next.z) / 2) + 4;
  };
  while (laid() < 500 && game->CurrentVehicle()->activeSelf()) driver.Frame();
  if (!game->CurrentVehicle()->activeSelf()) {
    state.SkipWithError("the car crashed on the way to 500 pieces");
    return;
  }
  const std::size_t objectsBefore = h.engine().activeScene().objects().size();
  // Frames with a tap are counted apart: the simulated pointer's event queue is the harness's, not the
  // game's.
  std::uint64_t allocs = 0, tapAllocs = 0;
  std::int64_t frames = 0, taps = 0;
  std::size_t most = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    if (driver.Frame()) {
      tapAllocs += bench::AllocationCount() - before;
      ++taps;
    } else {
      allocs += bench::AllocationCount() - before;
      ++frames;
    }
    most = std::max(most, h.engine().activeScene().objects().size());
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocs) / static_cast<double>(std::max<std::int64_t>(1, frames));
  state.counters["allocs_per_tap"] =
      static_cast<double>(tapAllocs) / static_cast<double>(std::max<std::int64_t>(1, taps));
  state.counters["objects_at_500"] = static_cast<double>(objectsBefore);
  state.counters["objects_most"] = static_cast<double>(most);
  state.counters["road_objects_made"] = PiecesLaid(h);
  state.counters["pieces_laid"] = laid();
  state.counters["crashed"] = game->CurrentVehicle()->activeSelf() ? 0 : 1;
}
BENCHMARK(BM_VeerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
