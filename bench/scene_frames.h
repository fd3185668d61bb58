// Steady frames of a loaded scene, timed by the benchmark loop, with the allocations per frame reported.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/testing/harness.h"

namespace bench {

// Steps `h` once per benchmark iteration; sets the counter "allocs_per_frame".
void StepSceneFrames(benchmark::State& state, platform::testing::Harness& h);

}  // namespace bench
