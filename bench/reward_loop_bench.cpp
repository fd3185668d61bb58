// Frames of the reward loop's scenes: the store with its eight wares and cards, and the living room with the
// pet wearing a cap and a bow and every decoration placed. Neither may allocate in a steady frame.
#include <benchmark/benchmark.h>

#include "bench/scene_frames.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"

namespace {

void BM_StoreFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  h.prefs().SetInt("GameCoins", 500);
  if (!h.LoadScene("PlayerStore")) {
    state.SkipWithError("the store is not registered");
    return;
  }
  h.StepSeconds(1);
  bench::StepSceneFrames(state, h);
}
BENCHMARK(BM_StoreFrame);

void BM_DressedHouseFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  platform::Prefs& prefs = h.prefs();
  for (const char* item : {"Cap", "Bow", "Plant", "RugStar", "WallpaperMint"}) {
    prefs.SetInt(std::string("Owned_") + item, 1);
  }
  prefs.SetString("Worn_Head", "Cap");
  prefs.SetString("Worn_Neck", "Bow");
  for (const char* item : {"Plant", "RugStar", "WallpaperMint"})
    prefs.SetInt(std::string("Placed_") + item, 1);
  if (!h.LoadScene("GameScene")) {
    state.SkipWithError("the house is not registered");
    return;
  }
  // The entrance and the camera's swing in play out first.
  h.StepSeconds(8);
  if (!h.Find("Cap") || !h.Find("Cap")->activeInHierarchy() || !h.Find("PlacedPlant")->activeInHierarchy()) {
    state.SkipWithError("the cap or the plant is not shown");
    return;
  }
  bench::StepSceneFrames(state, h);
}
BENCHMARK(BM_DressedHouseFrame);

}  // namespace
