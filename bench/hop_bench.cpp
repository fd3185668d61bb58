// The lane hopper under load: a frame of the shipped scene once 300 lanes have been laid (top-up and removal
// behind the camera, traffic, touch rules as named messages), and one named message to a busy object, taken
// and not taken.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/alloc_counter.h"
#include "bench/hop_walk.h"
#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_player.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"

namespace {

using platform::GameObject;

void BM_HopFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  bench::CountBulletAllocations();
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  GameHop::HopGameController* game = nullptr;
  GameHop::HopPlayer* player = nullptr;
  if (!bench::StartEndlessHop(h, game, player)) {
    state.SkipWithError("GameHop is not there");
    return;
  }
  while (game->lanesCreated < 300) bench::WalkHopper(h, *player);
  const auto& objects = h.engine().activeScene().objects();
  const std::size_t objectsBefore = objects.size();
  std::uint64_t allocations = 0, steadyAllocations = 0;
  std::int64_t frames = 0, building = 0;
  std::size_t most = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCountWithBullet();
    const std::size_t objectsAtStart = objects.size();
    bench::WalkHopper(h, *player);
    const std::uint64_t made = bench::AllocationCountWithBullet() - before;
    allocations += made;
    // A frame that finds no parked copy of the lane or item it lays builds one; every other frame is steady.
    if (objects.size() > objectsAtStart) {
      ++building;
    } else {
      steadyAllocations += made;
    }
    most = std::max(most, objects.size());
    ++frames;
  }
  const auto perFrame = [&](double n) { return n / static_cast<double>(frames); };
  state.counters["allocs_per_frame"] = perFrame(static_cast<double>(allocations));
  state.counters["allocs_per_steady_frame"] =
      static_cast<double>(steadyAllocations) /
      static_cast<double>(std::max<std::int64_t>(1, frames - building));
  state.counters["frames_building_copies"] = perFrame(static_cast<double>(building));
  state.counters["objects_at_300_lanes"] = static_cast<double>(objectsBefore);
  state.counters["objects_most"] = static_cast<double>(most);
  state.counters["lanes_laid"] = game->lanesCreated;
}
BENCHMARK(BM_HopFrame)->Unit(benchmark::kMicrosecond);

class Receiver : public platform::Behaviour {
 public:
  int total = 0;
  void ChangeScore(int n) { total += n; }
  const platform::OperationTable* Operations() const override {
    static const platform::OperationTable table{PLATFORM_OP(Receiver, ChangeScore)};
    return &table;
  }
};

class Bystander : public platform::Behaviour {};

void BM_SendMessage(benchmark::State& state) {
  platform::Log::SetEcho(false);
  platform::testing::Harness h;
  GameObject& target = h.engine().CreateGameObject("GameController");
  auto* receiver = target.AddComponent<Receiver>();
  target.AddComponent<Bystander>();
  target.AddComponent<Receiver>();
  target.AddComponent<Bystander>();
  const std::uint64_t before = bench::AllocationCount();
  std::int64_t calls = 0;
  for (auto _ : state) {
    // A float, as touch rules send it, to an int operation.
    target.SendMessage("ChangeScore", 1.0f);
    ++calls;
  }
  benchmark::DoNotOptimize(receiver->total);
  state.counters["allocs_per_call"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(calls);
}
BENCHMARK(BM_SendMessage);

// A message none of the four behaviours takes, sent every frame as a misconfigured rule would: warned about
// once, and no text built for the repeats.
void BM_SendMessageNoReceiver(benchmark::State& state) {
  platform::Log::SetEcho(false);
  platform::testing::Harness h;
  GameObject& target = h.engine().CreateGameObject("GameController");
  target.AddComponent<Receiver>();
  target.AddComponent<Bystander>();
  target.AddComponent<Receiver>();
  target.AddComponent<Bystander>();
  target.SendMessage("NoSuchOperation", 1.0f);
  const std::uint64_t before = bench::AllocationCount();
  std::int64_t calls = 0;
  for (auto _ : state) {
    target.SendMessage("NoSuchOperation", 1.0f);
    ++calls;
  }
  state.counters["allocs_per_call"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(calls);
}
BENCHMARK(BM_SendMessageNoReceiver);

}  // namespace
