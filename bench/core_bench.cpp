// Frame cost of the engine loop: empty updates, and a steady frame of coroutines and invokes that must not
// allocate.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "platform/core/engine.h"

namespace {

using platform::Behaviour;
using platform::Coroutine;
using platform::Engine;

class EmptyUpdate : public Behaviour {
 public:
  void Update() override {}
};

// Each instance can carry one kind of recurring work: the Wait coroutine or the repeating Tick.
class Busy : public Behaviour {
 public:
  int ticks = 0;
  void Tick() { ++ticks; }
  // The loop has no exit, so one StartCoroutine keeps resuming for the whole run, about every 0.1
  // s.
  Coroutine Wait() {
    for (;;) co_await platform::WaitForSeconds{0.1f};
  }
  void Update() override {}
  // The static table is built on the first call and shared by all instances; it ties the name
  // "Tick" to the method for InvokeRepeating.
  const platform::OperationTable* Operations() const override {
    static const platform::OperationTable table{PLATFORM_OP(Busy, Tick)};
    return &table;
  }
};

void BM_FrameEmptyUpdates(benchmark::State& state) {
  platform::Log::SetEcho(false);
  Engine engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine.CreateGameObject("o").AddComponent<EmptyUpdate>();
  // One frame runs untimed, so work done only on the first frame stays out of the measurement.
  engine.RunFrame(1.0 / 30.0);
  for (auto _ : state) engine.RunFrame(1.0 / 30.0);
  state.SetItemsProcessed(state.iterations() * count);
  // Seconds per behaviour, shown in ns.
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameEmptyUpdates)->Arg(10000);

void BM_SteadyStateFrameAllocations(benchmark::State& state) {
  platform::Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < 1000; ++i) {
    auto* b = engine.CreateGameObject("o").AddComponent<Busy>();
    // Objects 0 to 49 run the coroutine, 50 to 99 the repeating invoke, and the other 900 only the
    // empty Update.
    if (i < 50) b->StartCoroutine(b->Wait());
    if (i >= 50 && i < 100) b->InvokeRepeating("Tick", 0.05f, 0.1f);
  }
  // Thirty frames are one second of game time, about ten rounds of each 0.1 s timer, so first-use
  // allocations happen before the count is read.
  for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 30.0);
  std::uint64_t before = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.RunFrame(1.0 / 30.0);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyStateFrameAllocations);

}  // namespace
