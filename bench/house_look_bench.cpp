// What the furnished house costs outside the GPU: building it (the scene switch before its first frame)
// and a headless software capture of it.
#include <benchmark/benchmark.h>

#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"

namespace {

void BM_BuildFurnishedHouse(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  for (auto _ : state) {
    if (!h.LoadScene("GameScene")) {
      state.SkipWithError("GameScene is not registered");
      return;
    }
  }
}
BENCHMARK(BM_BuildFurnishedHouse)->Unit(benchmark::kMillisecond);

void BM_HouseSoftwareCapture(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!h.LoadScene("GameScene")) {
    state.SkipWithError("GameScene is not registered");
    return;
  }
  h.StepSeconds(6.0);
  platform::Camera* camera = platform::Camera::main(h.engine());
  for (auto _ : state) benchmark::DoNotOptimize(camera->Render(320, 180));
}
BENCHMARK(BM_HouseSoftwareCapture)->Unit(benchmark::kMillisecond);

}  // namespace
