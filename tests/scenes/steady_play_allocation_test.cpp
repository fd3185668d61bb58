// Steady play allocates nothing: the hub left to run for minutes (the strength bar settles every minute
// and writes the store) and the runner driven through its corners (pieces laid from the pool and parked
// behind).
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "minigames/veer/veer_game_controller.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "tests/allocation_count.h"
#include "tests/minigames/veer/veer_driver.h"

namespace {

using platform::testing::Harness;

struct SteadyCase {
  const char* name;
  const char* scene;
  // Runs the play once it is warm; returns the allocations its steady frames made.
  std::function<std::uint64_t(Harness&)> play;
};

std::uint64_t Idle(Harness& h, double seconds) {
  const std::uint64_t before = test_allocations::Count();
  h.StepSeconds(seconds);
  return test_allocations::Count() - before;
}

std::uint64_t DriveTheRunner(Harness& h, int frames) {
  auto* game = h.FindObjectOfType<VeerGameController>();
  if (!game) {
    ADD_FAILURE() << "no runner";
    return 0;
  }
  game->levelUpEveryScore = std::numeric_limits<int>::max();
  game->Unpause();
  veer_test::Driver driver(h, *game);
  // Warm: the first stretch of road is laid and parked behind once.
  for (int i = 0; i < 3000; ++i) driver.Frame();
  std::uint64_t made = 0;
  for (int i = 0; i < frames; ++i) {
    const std::uint64_t before = test_allocations::Count();
    // A tap's frame carries the simulated pointer's event: input, not counted.
    if (!driver.Frame()) made += test_allocations::Count() - before;
  }
  EXPECT_TRUE(game->CurrentVehicle()->activeSelf()) << "the car crashed";
  return made;
}

class SteadyPlay : public ::testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyPlay, AllocatesNothing) {
  if (!test_allocations::Counted()) GTEST_SKIP() << "allocations are not counted in this build";
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  Harness h;
  ASSERT_TRUE(h.LoadScene(GetParam().scene));
  // The entrance plays out, and the first of everything is made.
  h.StepSeconds(8);
  EXPECT_EQ(GetParam().play(h), 0u);
}

const SteadyCase kCases[] = {
    {"Hub", "Games", [](Harness& h) { return Idle(h, 150); }},
    {"Runner", "GameVeer", [](Harness& h) { return DriveTheRunner(h, 2000); }},
};

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyPlay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SteadyCase>& info) { return info.param.name; });

}  // namespace
