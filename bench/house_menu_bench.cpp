// The house with its whole menu layer: the frame cost with the pet idle (no allocations), and the frame in
// which the player takes a picture: the GL capture at 1280 x 720, the PNG encode and the panel's copy.
#include <benchmark/benchmark.h>

#include "bench/scene_frames.h"
#include "platform/render/render_world.h"
#include "platform/sdl/offscreen_capture.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/house_menu.h"
#include "shell/screenshot_panel.h"

namespace {

// The house after the entrance, with the menu back up; false (and the state skipped) otherwise.
bool OpenHouse(platform::testing::Harness& h, benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  if (!h.LoadScene("GameScene")) {
    state.SkipWithError("GameScene is not registered");
    return false;
  }
  h.StepSeconds(6.0);
  HouseMenu* menu = HouseMenu::instance.get();
  if (!menu || !menu->MainPanel->activeSelf()) {
    state.SkipWithError("the house menu is not up");
    return false;
  }
  return true;
}

void BM_HouseMenuFrame(benchmark::State& state) {
  platform::testing::Harness h;
  if (!OpenHouse(h, state)) return;
  bench::StepSceneFrames(state, h);
}
BENCHMARK(BM_HouseMenuFrame);

void BM_ScreenshotCapture(benchmark::State& state) {
  platform::sdl::OffscreenCapture gl;
  platform::testing::HarnessOptions options;
  options.host.attach = [&gl](platform::Engine& engine) {
    engine.System<platform::RenderWorld>().SetCaptureRenderer(gl.MakeRenderer());
  };
  platform::testing::Harness h(options);
  if (!OpenHouse(h, state)) return;
  auto* shot = h.FindObjectOfType<ScreenshotPanel>();
  for (auto _ : state) {
    shot->CaptureRenderTexture();
    state.PauseTiming();
    shot->CloseScreenShot();
    state.ResumeTiming();
  }
  state.counters["width"] = shot->tempTexture.width();
  state.counters["height"] = shot->tempTexture.height();
}
BENCHMARK(BM_ScreenshotCapture)->Unit(benchmark::kMillisecond);

}  // namespace
