// Due-time checks of the simulated services on the engine's unscaled clock.
#pragma once

namespace platform {

// True once `seconds` have passed since `since`. The clock is a float sum of frame times, so a delay that is
// a whole number of frames must not come out one frame late.
inline bool SecondsPassed(float now, float since, float seconds) {
  return now - since + 1e-4f >= seconds;
}

}  // namespace platform
