// What long play leaves behind: resident memory and live heap after many trips through every scene, and
// over a long run of the lane hopper, each frame drawn now and then through the OpenGL renderer as the
// window draws it. A figure that keeps rising from one cycle (or thousand lanes) to the next is a leak or an
// unbounded cache; one that settles is the working set.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "bench/hop_walk.h"
#include "bench/memory_figures.h"
#include "minigames/hop/hop_game_controller.h"
#include "platform/render/render_world.h"
#include "platform/sdl/offscreen_capture.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"

namespace {

// Every scene a player reaches from the house.
constexpr std::array kScenes{SceneNames::kGameScene,    SceneNames::kKitchenRoom,
                             SceneNames::kBedRoom,      SceneNames::kOutDoor,
                             SceneNames::kGames,        SceneNames::kPlayerStore,
                             SceneNames::kGameMemory,   SceneNames::kGameDrawLineMenu,
                             SceneNames::kGameDrawLine, SceneNames::kGameHop,
                             SceneNames::kGameHopRace,  SceneNames::kGameVeer,
                             SceneNames::kGameBreakOut, SceneNames::kGameJump,
                             SceneNames::kGameMath};

platform::testing::HarnessOptions DrawnThrough(platform::sdl::OffscreenCapture& gl) {
  platform::testing::HarnessOptions options;
  options.host.attach = [&gl](platform::Engine& engine) {
    engine.System<platform::RenderWorld>().SetCaptureRenderer(gl.MakeRenderer());
  };
  return options;
}

void Report(benchmark::State& state, const char* name, const bench::MemoryFigures& figures) {
  state.counters[std::string(name) + "_rss_MiB"] = figures.residentMiB;
  state.counters[std::string(name) + "_heap_MiB"] = figures.heapMiB;
}

void ReportGrowth(benchmark::State& state, const bench::MemoryFigures& from, const bench::MemoryFigures& to,
                  double spans) {
  state.counters["rss_growth_MiB_per_span"] = (to.residentMiB - from.residentMiB) / spans;
  state.counters["heap_growth_MiB_per_span"] = (to.heapMiB - from.heapMiB) / spans;
}

// Arg: trips through every scene. Each visit plays a few seconds with taps about the screen and draws
// three frames. The first trip is the warm-up; growth is counted per trip after it.
void BM_SceneCycleMemory(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::sdl::OffscreenCapture gl;
  const auto trips = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    platform::testing::Harness h(DrawnThrough(gl));
    bench::MemoryFigures afterFirst;
    for (int trip = 0; trip < trips; ++trip) {
      for (const char* scene : kScenes) {
        if (!h.LoadScene(scene)) {
          state.SkipWithError("a scene is not registered");
          return;
        }
        for (const platform::Vec2 at :
             {platform::Vec2(640, 360), platform::Vec2(640, 200), platform::Vec2(300, 400)}) {
          h.StepSeconds(0.7);
          h.Tap(at);
          benchmark::DoNotOptimize(h.Capture());
        }
      }
      if (trip == 0) afterFirst = bench::MemoryNow();
    }
    const bench::MemoryFigures last = bench::MemoryNow();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Report(state, "first_trip", afterFirst);
    Report(state, "last_trip", last);
    ReportGrowth(state, afterFirst, last, trips - 1);
  }
}
BENCHMARK(BM_SceneCycleMemory)->Arg(12)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Arg: thousands of lanes hopped. Growth is counted per thousand lanes after the first thousand.
void BM_HopLongPlayMemory(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::sdl::OffscreenCapture gl;
  const auto thousands = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    platform::testing::Harness h(DrawnThrough(gl));
    GameHop::HopGameController* game = nullptr;
    GameHop::HopPlayer* player = nullptr;
    if (!bench::StartEndlessHop(h, game, player)) {
      state.SkipWithError("GameHop is not there");
      return;
    }
    bench::MemoryFigures afterFirst;
    std::size_t objectsAfterFirst = 0;
    for (int k = 1; k <= thousands; ++k) {
      for (int frame = 0; game->lanesCreated < k * 1000; ++frame) {
        bench::WalkHopper(h, *player);
        if (frame % 60 == 0) benchmark::DoNotOptimize(h.Capture());
      }
      if (k == 1) {
        afterFirst = bench::MemoryNow();
        objectsAfterFirst = h.engine().activeScene().objects().size();
      }
    }
    const bench::MemoryFigures last = bench::MemoryNow();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Report(state, "first_thousand", afterFirst);
    Report(state, "last_thousand", last);
    ReportGrowth(state, afterFirst, last, thousands - 1);
    state.counters["objects_first_thousand"] = static_cast<double>(objectsAfterFirst);
    state.counters["objects_last_thousand"] = static_cast<double>(h.engine().activeScene().objects().size());
  }
}
BENCHMARK(BM_HopLongPlayMemory)->Arg(8)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
