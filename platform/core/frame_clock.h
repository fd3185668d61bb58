// FrameClock: the engine's clocks in double precision, so long sessions keep exact waits. The frame loop
// advances it; the scheduler and the lifecycle measure their waits against it.
#pragma once

#include <cstdint>

namespace platform {

struct FrameClock {
  double time = 0;          // scaled seconds
  double unscaledTime = 0;  // real seconds, capped per frame as the game clock is not
  double fixedTime = 0;     // scaled seconds of the last fixed step
  double realtime = 0;      // real seconds since start-up
  double levelLoadTime = 0;
  std::int64_t frame = 0;       // frames run so far (the frame being run counts)
  std::int64_t fixedSteps = 0;  // fixed steps run so far
};

}  // namespace platform
