// Frame cost of the living room's plays: a ball in flight (physics step, tweens, marker tint), the frisbee
// chase (body, agent, chase target), and the radio's clock update. None may allocate in steady state.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "pet/pet_controller.h"
#include "platform/testing/harness.h"
#include "props/ball_play.h"
#include "props/frisbee_fetch.h"
#include "props/item_radio.h"
#include "scenes/registry.h"

namespace {

// The living room after its entrance; false (the benchmark skipped) when it is not there.
bool EnterLivingRoom(benchmark::State& state, platform::testing::Harness& h) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  if (!h.LoadScene("GameScene")) {
    state.SkipWithError("the living room is not registered");
    return false;
  }
  h.StepSeconds(4);
  return true;
}

void Report(benchmark::State& state, std::uint64_t allocations, std::int64_t frames) {
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void BM_BallPlayFrame(benchmark::State& state) {
  platform::testing::Harness h;
  if (!EnterLivingRoom(state, h)) return;
  auto* pet = h.FindObjectOfType<PetController>();
  auto* ball = h.FindObjectOfType<BallPlay>();
  pet->ClickAniButton("11");
  h.StepSeconds(3.7);
  h.Tap(h.ScreenPointOf("ThrowBall"));
  h.StepSeconds(0.2);
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    // Each returning ball is thrown again, so a flight is always on.
    if (ball->IsBack && ball->Ball->position().z >= ball->BallPos->position().z + 1) {
      state.PauseTiming();
      h.Tap(h.ScreenPointOf("ThrowBall"));
      h.Step(2);
      ball->CurrentTime = ball->MaxMoveTime;
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    h.Step();
    allocations += bench::AllocationCount() - before;
    ++frames;
    if (!ball->IsPlaying()) {
      state.SkipWithError("the ball play ended");
      return;
    }
  }
  Report(state, allocations, frames);
}
BENCHMARK(BM_BallPlayFrame);

void BM_FrisbeePlayFrame(benchmark::State& state) {
  platform::testing::Harness h;
  if (!EnterLivingRoom(state, h)) return;
  auto* pet = h.FindObjectOfType<PetController>();
  auto* frisbee = h.FindObjectOfType<FrisbeeFetch>();
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (!frisbee->IsMove || frisbee->IsFrisBeeBack) {
      state.PauseTiming();
      frisbee->Stop();
      pet->ClickAniButton("12");
      // The launch's own frames (the body enters the world, the first path is made) are set-up.
      h.Step(3);
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    h.Step();
    allocations += bench::AllocationCount() - before;
    ++frames;
  }
  Report(state, allocations, frames);
}
BENCHMARK(BM_FrisbeePlayFrame);

void BM_RadioClockFrame(benchmark::State& state) {
  platform::testing::Harness h;
  if (!EnterLivingRoom(state, h)) return;
  auto* radio = h.Find("Radio")->GetComponent<ItemRadio>();
  std::uint64_t allocations = 0;
  std::int64_t updates = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    radio->UpdataTime();
    allocations += bench::AllocationCount() - before;
    ++updates;
  }
  state.counters["allocs_per_update"] = static_cast<double>(allocations) / static_cast<double>(updates);
}
BENCHMARK(BM_RadioClockFrame);

}  // namespace
