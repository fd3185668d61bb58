// The voice machine's steady frames: watching a quiet room in Idle and recording talk in Listen must not
// allocate.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "pet/repeat_state_machine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/microphone.h"
#include "platform/audio/simulated_capture_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

struct VoiceRig {
  platform::Engine engine;
  RepeatStateMachine* machine = nullptr;

  VoiceRig() {
    platform::Log::SetEcho(false);
    engine.System<platform::Microphone>().simulated();
    platform::GameObject& pet = engine.CreateGameObject("Pet");
    pet.AddComponent<platform::AudioSource>()->playOnAwake = false;
    machine = pet.AddComponent<RepeatStateMachine>();
    engine.RunFrame(kFrame);
  }
};

void ReportAllocations(benchmark::State& state, std::uint64_t allocations, std::int64_t frames) {
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_VoiceMachineIdleAllocs(benchmark::State& state) {
  VoiceRig rig;
  rig.machine->SetCurrentState(RepeatStates::Idle);
  // Round the looping buffer once so its wrap is part of the steady state.
  for (int i = 0; i < 500; ++i) rig.engine.RunFrame(kFrame);
  const std::uint64_t before = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    rig.engine.RunFrame(kFrame);
    ++frames;
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  if (rig.machine->currentState() != RepeatStates::Idle) state.SkipWithError("left Idle");
  ReportAllocations(state, allocations, frames);
}
BENCHMARK(BM_VoiceMachineIdleAllocs);

void BM_VoiceMachineListenAllocs(benchmark::State& state) {
  VoiceRig rig;
  rig.engine.System<platform::Microphone>().simulated().SetSignal([](double) { return 0.3f; });
  rig.machine->SetCurrentState(RepeatStates::Idle);
  for (int i = 0; i < 10 && rig.machine->currentState() != RepeatStates::Listen; ++i)
    rig.engine.RunFrame(kFrame);
  if (rig.machine->currentState() != RepeatStates::Listen) {
    state.SkipWithError("never started listening");
    return;
  }
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    // A recording ends at 14.4 s; winding its length back keeps the talk going in the looping buffer.
    if (rig.machine->_Had_Rec_Secs > 10) rig.machine->_Had_Rec_Secs = 0.5f;
    const std::uint64_t before = bench::AllocationCount();
    rig.engine.RunFrame(kFrame);
    allocations += bench::AllocationCount() - before;
    ++frames;
  }
  if (rig.machine->currentState() != RepeatStates::Listen) state.SkipWithError("left Listen");
  ReportAllocations(state, allocations, frames);
}
BENCHMARK(BM_VoiceMachineListenAllocs);

}  // namespace
