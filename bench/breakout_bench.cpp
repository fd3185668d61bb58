// Frame cost of the brick breaker in play: three balls bouncing on the physics board among the sixty
// bricks. The paddle spans the board so no ball is lost, and the balls pass through the bricks' layer so
// the wall stays whole and every frame is alike; the frame must not allocate.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/scene_frames.h"
#include "minigames/breakout/ball.h"
#include "minigames/breakout/block.h"
#include "minigames/breakout/hit_reactions.h"
#include "minigames/breakout/power_ups.h"
#include "platform/physics/physics.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"

namespace {

constexpr int kBrickLayer = 14;

void BM_BreakoutFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  if (!h.LoadScene(SceneNames::kGameBreakOut)) {
    state.SkipWithError("GameBreakOut is not registered");
    return;
  }
  std::vector<Block*> blocks;
  h.engine().FindObjectsOfType(blocks);
  for (Block* b : blocks) b->gameObject().layer = kBrickLayer;
  h.engine().System<platform::PhysicsWorld>().IgnoreLayerCollision(0, kBrickLayer);
  h.Find("Paddle")->transform().SetLocalScale({44, 1, 1});
  h.Tap({700, 520});
  // Up to three balls, the board's own and more from an extra-ball capsule's own template.
  std::vector<DropPowerUpOnHit*> drops;
  h.engine().FindObjectsOfType(drops);
  std::vector<Ball*> balls;
  for (DropPowerUpOnHit* drop : drops) {
    platform::GameObject& capsule = h.engine().Instantiate(drop->effect_obj, {0, 0.6f, -5}, {1, 0, 0, 0});
    balls.clear();
    h.engine().FindObjectsOfType(balls);
    auto* extra = capsule.GetComponent<ExtraBall>();
    for (std::size_t n = balls.size(); extra && n < 3; ++n) extra->OnPickup();
    h.engine().Destroy(capsule);
    if (extra) break;
  }
  // Long enough for the physics contact list to have grown to its busiest frame before frames are counted.
  h.StepSeconds(10.0);
  balls.clear();
  h.engine().FindObjectsOfType(balls);
  if (balls.size() != 3 || blocks.size() != 60) {
    state.SkipWithError("the board is not 3 balls and 60 bricks");
    return;
  }
  bench::StepSceneFrames(state, h);
  balls.clear();
  h.engine().FindObjectsOfType(balls);
  state.counters["balls"] = static_cast<double>(balls.size());
}
BENCHMARK(BM_BreakoutFrame);

}  // namespace
