// What the pet on the desktop costs a frame outside the GPU: the engine's frame of the scene as it walks
// and rests (allocations per frame counted), and that frame with the software capture of its small window.
#include <benchmark/benchmark.h>

#include "bench/scene_frames.h"
#include "house/desktop_pet.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"

namespace {

platform::testing::HarnessOptions PetWindow() {
  platform::testing::HarnessOptions o;
  o.screenWidth = scenes::DesktopPet::kWindowWidth;
  o.screenHeight = scenes::DesktopPet::kWindowHeight;
  return o;
}

// The scene past the entrance, and once through a walk and a pause, so every path of the frame has run.
bool Settled(benchmark::State& state, platform::testing::Harness& h) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  if (!h.LoadScene(SceneNames::kDesktopPet)) {
    state.SkipWithError("DesktopPet is not registered");
    return false;
  }
  h.StepSeconds(20);
  return true;
}

void BM_DesktopPetSteadyFrame(benchmark::State& state) {
  platform::testing::Harness h(PetWindow());
  if (Settled(state, h)) bench::StepSceneFrames(state, h);
}
BENCHMARK(BM_DesktopPetSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_DesktopPetFrameWithSoftwareDraw(benchmark::State& state) {
  platform::testing::Harness h(PetWindow());
  if (!Settled(state, h)) return;
  platform::Camera* camera = platform::Camera::main(h.engine());
  for (auto _ : state) {
    h.Step();
    benchmark::DoNotOptimize(
        camera->Render(scenes::DesktopPet::kWindowWidth, scenes::DesktopPet::kWindowHeight));
  }
}
BENCHMARK(BM_DesktopPetFrameWithSoftwareDraw)->Unit(benchmark::kMillisecond);

}  // namespace
