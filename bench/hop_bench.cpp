// The lane hopper under load: a frame of the shipped scene once 300 lanes have been laid (top-up and removal
// behind the camera, traffic, touch rules as named messages), and one named message to a busy object.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_player.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"

namespace {

using platform::GameObject;

// Walks the invulnerable hopper forward a third of a unit a frame, through trees, cars and logs alike, so
// lanes are laid ahead and removed behind all the time and its touches run their rules.
void Advance(platform::testing::Harness& h, Hopway::HopPlayer& player) {
  if (player.attachedToObject.get()) player.Detach();
  const platform::Vec3 next = player.transform().position() + platform::Vec3(1.0f / 3.0f, 0, 0);
  player.transform().SetPosition({next.x, 0, 0});
  Hopway::HopPlayer::targetPosition = player.transform().position();
  h.Step();
}

void BM_HopFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!h.LoadScene(SceneNames::kGameHop)) {
    state.SkipWithError("GameHop is not registered");
    return;
  }
  auto* game = h.FindObjectOfType<Hopway::HopGameController>();
  auto* player = h.FindObjectOfType<Hopway::HopPlayer>();
  game->Unpause();
  player->isInvulnerable = true;
  while (game->lanesCreated < 300) Advance(h, *player);
  const std::uint64_t before = bench::AllocationCount();
  const std::size_t objectsBefore = h.engine().activeScene().objects().size();
  std::int64_t frames = 0;
  std::size_t most = 0;
  for (auto _ : state) {
    Advance(h, *player);
    most = std::max(most, h.engine().activeScene().objects().size());
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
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

}  // namespace
