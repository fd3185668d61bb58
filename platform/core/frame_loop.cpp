// The frame's phases and the clocks they run on.
#include "platform/core/frame_loop.h"

#include <algorithm>

#include "platform/core/lifecycle.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scheduler.h"
#include "platform/core/system_list.h"

namespace platform {
namespace {
// Fixed steps are due when the scaled clock has reached them, give or take rounding of the sums.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

// Keeps references only, so everything passed in must outlive the loop; Engine declares loop_
// after all of them.
FrameLoop::FrameLoop(Time& time, FrameClock& clock, Lifecycle& lifecycle, Scheduler& scheduler,
                     SceneManager& scenes, SystemList& systems)
    : time_(time),
      clock_(clock),
      lifecycle_(lifecycle),
      scheduler_(scheduler),
      scenes_(scenes),
      systems_(systems) {}

// Only the scaled clock is capped and scaled. With maximumDeltaTime 0.1 and timeScale 2, a delta
// of 0.5 adds 0.2 to time but 0.5 to unscaledTime and realtime.
void FrameLoop::AdvanceTime(double unscaledDelta) {
  unscaledDelta = std::max(0.0, unscaledDelta);
  double capped = std::min(unscaledDelta, static_cast<double>(time_.maximumDeltaTime));
  double scaled = capped * std::max(0.0f, time_.timeScale);
  clock_.time += scaled;
  clock_.unscaledTime += unscaledDelta;
  clock_.realtime += unscaledDelta;
  clock_.frame = ++time_.frameCount;
  // The float times are copied from the double sums, so their rounding does not build up over
  // frames.
  time_.time = static_cast<float>(clock_.time);
  time_.deltaTime = static_cast<float>(scaled);
  time_.unscaledTime = static_cast<float>(clock_.unscaledTime);
  time_.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  time_.realtimeSinceStartup = static_cast<float>(clock_.realtime);
  time_.timeSinceLevelLoad = static_cast<float>(clock_.time - clock_.levelLoadTime);
  // The first frame has no history and is taken as it is. Later, 0.020 followed by a delta of
  // 0.030 gives 0.022.
  time_.smoothDeltaTime =
      time_.frameCount == 1 ? time_.deltaTime : time_.smoothDeltaTime * 0.8f + time_.deltaTime * 0.2f;
}

void FrameLoop::RunFixedSteps() {
  const float frameDelta = time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  // A step of zero would never move fixedTime forward, and the loop below would not end.
  if (step <= 0) return;
  // Time short of a full step carries over: with fixedTime 0.04, time 0.07 and step 0.02, one step
  // runs to 0.06 and 0.01 waits.
  while (clock_.fixedTime + step <= clock_.time + kStepEpsilon) {
    clock_.fixedTime += step;
    time_.inFixedTimeStep = true;
    // Code run inside the step reads the fixed clock and step length through the ordinary time and
    // deltaTime.
    time_.time = time_.fixedTime = static_cast<float>(clock_.fixedTime);
    time_.deltaTime = static_cast<float>(step);
    lifecycle_.RunFixedUpdates();
    systems_.Each([step](EngineSystem& s) { s.OnFixedStep(static_cast<float>(step)); });
    ++clock_.fixedSteps;
    scheduler_.RunCoroutines(true);
  }
  time_.inFixedTimeStep = false;
  time_.time = static_cast<float>(clock_.time);
  // Updates and tweens after the steps need the frame's own delta again.
  time_.deltaTime = frameDelta;
}

void FrameLoop::RunPhases(const std::vector<float>& asyncLoadSteps) {
  systems_.Each([](EngineSystem& s) { s.OnFrameStart(); });
  lifecycle_.RunPendingStarts();
  RunFixedSteps();
  // Covers objects made during the fixed steps, so they start before the first Update.
  lifecycle_.RunPendingStarts();
  lifecycle_.RunUpdates();
  scheduler_.RunInvokes();
  scheduler_.RunCoroutines(false);
  const float deltaTime = time_.deltaTime;
  systems_.Each([deltaTime](EngineSystem& s) { s.OnTweens(deltaTime); });
  systems_.Each([deltaTime](EngineSystem& s) { s.OnAnimate(deltaTime); });
  lifecycle_.RunLateUpdates();
  // Objects made during this frame get their Start before it ends.
  lifecycle_.RunPendingStarts();
  systems_.Each([](EngineSystem& s) { s.OnVisibility(); });
  lifecycle_.ProcessDestroys();
  lifecycle_.CompactLists();
  scenes_.AdvanceAsyncLoads(asyncLoadSteps);
  // Comes after ProcessDestroys, so objects destroyed this frame are torn down before their scene
  // is replaced.
  scenes_.SwitchToRequested();
  systems_.Each([](EngineSystem& s) { s.OnEndOfFrame(); });
}

}  // namespace platform
