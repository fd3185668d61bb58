// Frame cost of the rooms while the pet moves: running across the yard round its obstacles (agent steering,
// animator, physics) and being dragged across the living room. Neither may allocate once the walk's path is
// made.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "pet/pet_controller.h"
#include "pet/pet_drag.h"
#include "pet/room_button_panel.h"
#include "pet/yard_walk.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"

namespace {

using platform::Vec2;
using platform::Vec3;

Vec2 ScreenOf(platform::testing::Harness& h, Vec3 world) {
  const Vec3 s = platform::Camera::main(h.engine())->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// Loads `scene` and lets its entrance play out; false (the benchmark skipped) when it is not there.
bool Enter(benchmark::State& state, platform::testing::Harness& h, const char* scene) {
  if (!h.LoadScene(scene)) {
    state.SkipWithError("the scene is not registered");
    return false;
  }
  h.StepSeconds(6);
  return true;
}

void BM_YardWalkFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!Enter(state, h, "ZidodorOutDoor")) return;
  auto* pet = h.FindObjectOfType<PetController>();
  YardWalk* walk = pet ? pet->GetComponent<YardWalk>() : nullptr;
  if (!walk) {
    state.SkipWithError("the yard's pet cannot walk");
    return;
  }
  // Back and forth between two corners of the yard, past the trees and the bush.
  const Vec3 ends[] = {{-7, 0, 9}, {7, 0, -3}};
  int next = 0;
  // The arrival frame hands the pet back to the voice machine, which restarts its recording: counted apart.
  std::uint64_t allocations = 0, arrivalAllocations = 0;
  std::int64_t frames = 0, arrivals = 0;
  for (auto _ : state) {
    if (!walk->IsMove) {
      state.PauseTiming();
      h.Tap(ScreenOf(h, ends[next]));
      next = 1 - next;
      h.Step();  // the path is made
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    h.Step();
    const std::uint64_t made = bench::AllocationCount() - before;
    if (walk->IsMove) {
      allocations += made;
      ++frames;
    } else {
      arrivalAllocations += made;
      ++arrivals;
    }
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  if (arrivals > 0)
    state.counters["allocs_per_arrival"] =
        static_cast<double>(arrivalAllocations) / static_cast<double>(arrivals);
}
BENCHMARK(BM_YardWalkFrame);

void BM_DragFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!Enter(state, h, "GameScene")) return;
  auto* panel = h.FindObjectOfType<RoomButtonPanel>();
  h.PointerDown({80, 130});
  const Vec2 belly = h.ScreenPointOf("Belly");
  h.PointerMove(belly);
  if (!panel || !panel->DragPlayerSet || !panel->DragPlayerSet->enabled()) {
    state.SkipWithError("the pet is not dragged");
    return;
  }
  // The finger sways left and right, up and down.
  const Vec2 sway[] = {belly + Vec2(-200, 0), belly + Vec2(0, 80), belly + Vec2(200, 0),
                       belly + Vec2(0, -80)};
  for (int i = 0; i < 8; ++i) h.PointerMove(sway[i % 4]);
  const std::uint64_t before = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    h.PointerMove(sway[frames % 4]);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_DragFrame);

}  // namespace
