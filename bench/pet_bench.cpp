// Frame cost of the living room with the pet idle and listening to a quiet microphone; the frame must not
// allocate.
#include <benchmark/benchmark.h>

#include "bench/scene_frames.h"
#include "pet/pet_controller.h"
#include "pet/repeat_state_machine.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"

namespace {

void BM_GameSceneIdleFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!h.LoadScene("GameScene")) {
    state.SkipWithError("GameScene is not registered");
    return;
  }
  // Past the entrance and the camera's swing: the pet idles and the voice machine listens.
  h.StepSeconds(6.0);
  auto* pet = h.FindObjectOfType<PetController>();
  if (!pet || !pet->playerAni->GetCurrentAnimatorStateInfo(0).IsTag("Idle") ||
      pet->repeatSet->currentState() != RepeatStates::Idle) {
    state.SkipWithError("the pet is not idle and listening");
    return;
  }
  bench::StepSceneFrames(state, h);
}
BENCHMARK(BM_GameSceneIdleFrame);

}  // namespace
