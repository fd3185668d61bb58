// Frame cost of the mini-game hub "Games" once it has settled (install-state chain done, banner up, the
// one-app panel closed); the frame must not allocate.
#include <benchmark/benchmark.h>

#include "bench/scene_frames.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_focus.h"
#include "scenes/registry.h"
#include "shell/game_hub.h"
#include "shell/one_app_promo.h"
#include "shell/scene_names.h"

namespace {

// The hub brought to rest; false (the benchmark skipped) when it does not get there.
bool SettleHub(benchmark::State& state, platform::testing::Harness& h) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  if (!h.LoadScene(SceneNames::kGames)) {
    state.SkipWithError("Games is not registered");
    return false;
  }
  h.StepSeconds(1.0);
  if (auto* more = h.FindObjectOfType<OneAppPromo>()) more->CloseMore();
  h.StepSeconds(1.0);
  auto* hub = h.FindObjectOfType<GameHub>();
  if (!hub || hub->CurrentIndex != static_cast<int>(hub->SetState.size())) {
    state.SkipWithError("the hub did not settle");
    return false;
  }
  return true;
}

void BM_HubFrame(benchmark::State& state) {
  platform::testing::Harness h;
  if (SettleHub(state, h)) bench::StepSceneFrames(state, h);
}
BENCHMARK(BM_HubFrame);

// The same with the keyboard focus showing: every frame then finds the buttons a tap could reach.
void BM_HubFrameWithFocus(benchmark::State& state) {
  platform::testing::Harness h;
  if (!SettleHub(state, h)) return;
  h.PressKey("tab");
  h.PressKey("right");
  if (!h.engine().System<platform::UiFocus>().visible()) {
    state.SkipWithError("the focus does not show");
    return;
  }
  bench::StepSceneFrames(state, h);
}
BENCHMARK(BM_HubFrameWithFocus);

}  // namespace
