// FrameLoop: one frame over the engine's pieces, in the order game code relies on:
//
//   clock → systems' frame start (input) → pending Starts → fixed steps (FixedUpdate, systems' fixed step,
//   fixed-step waits) → pending Starts → Update → due invokes, then due coroutines → systems' tweens →
//   systems' animators → LateUpdate → pending Starts → systems' visibility → deferred destroys → a background
//   load's progress → a requested scene switch → systems' end of frame (audio mixing, recording).
//
// What a callback may do at each point, and why it is safe, is written in engine.h.
#pragma once

#include <vector>

#include "platform/core/frame_clock.h"
#include "platform/core/time.h"

namespace platform {

class Lifecycle;
class SceneManager;
class Scheduler;
class SystemList;

class FrameLoop {
 public:
  FrameLoop(Time& time, FrameClock& clock, Lifecycle& lifecycle, Scheduler& scheduler, SceneManager& scenes,
            SystemList& systems);
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Advances the clocks by `unscaledDelta` real seconds (the frame's delta is capped, then scaled).
  void AdvanceTime(double unscaledDelta);
  // Runs the frame's phases; `asyncLoadSteps` are the background loads' progress steps.
  void RunPhases(const std::vector<float>& asyncLoadSteps);

 private:
  void RunFixedSteps();

  Time& time_;
  FrameClock& clock_;
  Lifecycle& lifecycle_;
  Scheduler& scheduler_;
  SceneManager& scenes_;
  SystemList& systems_;
};

}  // namespace platform
