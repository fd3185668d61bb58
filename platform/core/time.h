// The frame clock as game code reads it. Seconds; `timeScale` scales everything but the unscaled and real
// values.
#pragma once

#include <cstdint>

namespace platform {

struct Time {
  // Scaled game time and this frame's scaled delta (inside a fixed step: the fixed time and the fixed step).
  float time = 0;
  float deltaTime = 0;
  float unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float fixedTime = 0;
  float fixedDeltaTime = 0.02f;
  float smoothDeltaTime = 0;
  // Real seconds since the engine started (the headless loop counts its fixed frame times).
  float realtimeSinceStartup = 0;
  float timeSinceLevelLoad = 0;
  // The largest frame delta the game clock accepts; longer frames are capped to it.
  float maximumDeltaTime = 1.0f / 3.0f;
  // Set by game code: 0 stops fixed steps, scaled waits, invokes and tweens.
  float timeScale = 1;
  std::int64_t frameCount = 0;
  bool inFixedTimeStep = false;
};

}  // namespace platform
