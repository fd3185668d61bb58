// Frame cost of the platform jumper after 200 jumps: every row moving and spawning, retired rows sliding
// back, platforms and rows taken from and returned to the pools. The jumps are made as the game counts
// them (the jump count, the jump flag and a row forward), so the course is as long as a real one.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/scene_frames.h"
#include "minigames/jumper/jumper_game.h"
#include "minigames/jumper/platform_controller.h"
#include "minigames/jumper/player_controller.h"
#include "minigames/jumper/spawner_controller.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"

namespace {

std::size_t CourseObjects(platform::testing::Harness& h) {
  std::vector<GameJump::PlatformController*> planes;
  h.engine().FindObjectsOfType(planes, true);
  std::vector<GameJump::SpawnerController*> rows;
  h.engine().FindObjectsOfType(rows, true);
  return planes.size() + rows.size();
}

void BM_JumperFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!h.LoadScene(SceneNames::kGameJump)) {
    state.SkipWithError("GameJump is not registered");
    return;
  }
  h.StepSeconds(1.2);
  auto* player = h.FindObjectOfType<GameJump::PlayerController>();
  if (!player) {
    state.SkipWithError("no player");
    return;
  }
  std::size_t most = 0;
  for (int jump = 0; jump < 200; ++jump) {
    player->transform().SetPosition(player->transform().position() + platform::Vec3(0, 0, 3));
    player->count += 1;
    player->isTouched = true;
    h.Step();
    player->isTouched = false;
    h.StepSeconds(0.5);
    most = std::max(most, CourseObjects(h));
  }
  h.StepSeconds(3);
  bench::StepSceneFrames(state, h);
  state.counters["course_objects"] = static_cast<double>(CourseObjects(h));
  state.counters["course_objects_most"] = static_cast<double>(most);
  state.counters["pooled_planes"] = static_cast<double>(GameJump::JumperGame::freePlanes.size());
  state.counters["pooled_golds"] = static_cast<double>(GameJump::JumperGame::freeGolds.size());
}
BENCHMARK(BM_JumperFrame);

}  // namespace
