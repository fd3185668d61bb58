// The simulated rewarded-video network: scripted readiness per placement, outcomes and lengths.
#include "platform/services/simulated_video_ad_service.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/services/elapsed.h"

namespace platform {

// Runs at most one video at a time. Show stores the placement, start time and handler; Finish,
// called directly or by Tick once the time is up, records the outcome and then calls the handler.
// Show depends on the placement's readiness and does not ask whether Initialize ran.
const char* ShowResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      return "failed";
    case ShowResult::Skipped:
      return "skipped";
    case ShowResult::Finished:
      return "finished";
  }
  return "?";
}

SimulatedVideoAdService::SimulatedVideoAdService(const Time& clock)
    : clock_(clock), placements_{{"video", true}, {"rewardedVideo", true}} {}

void SimulatedVideoAdService::Initialize(std::string_view gameId) {
  gameId_ = gameId;
  initialized_ = true;
}

void SimulatedVideoAdService::SetReady(std::string_view placement, bool ready) {
  for (Placement& p : placements_) {
    if (p.name == placement) {
      p.ready = ready;
      return;
    }
  }
  placements_.push_back(Placement{std::string(placement), ready});
}

bool SimulatedVideoAdService::IsReady(std::string_view placement) const {
  for (const Placement& p : placements_) {
    if (p.name == placement) return p.ready;
  }
  return false;
}

void SimulatedVideoAdService::Show(std::string_view placement, ResultHandler onResult) {
  if (showing_) {
    Log::Warning("A video ad is already showing; nothing shown");
    return;
  }
  if (!IsReady(placement)) {
    Log::Warning("The video ad placement is not ready; nothing shown");
    return;
  }
  showing_ = true;
  showingPlacement_ = placement;
  shownAt_ = clock_.unscaledTime;
  onResult_ = std::move(onResult);
  ++shows_;
}

float SimulatedVideoAdService::showingElapsed() const {
  return showing_ ? clock_.unscaledTime - shownAt_ : 0.0f;
}

bool SimulatedVideoAdService::Finish(ShowResult outcome) {
  if (!showing_) {
    Log::Warning("No video ad is showing; nothing to end");
    return false;
  }
  // Cleared first: the handler may show the next video.
  showing_ = false;
  // Moved to a local because a Show from inside the handler assigns onResult_, which would replace
  // the function while it runs.
  ResultHandler handler = std::move(onResult_);
  onResult_ = nullptr;
  // Recorded before the handler runs, so a handler that reads outcomes() already finds this show
  // there.
  outcomes_.push_back(Outcome{std::move(showingPlacement_), outcome});
  // A moved-from string has no guaranteed content, so the clear is what makes showingPlacement()
  // empty.
  showingPlacement_.clear();
  if (handler) handler(outcome);
  return true;
}

void SimulatedVideoAdService::Tick() {
  // showSeconds is read on each tick, so changing it also affects a video already showing.
  if (showing_ && showSeconds >= 0 && SecondsPassed(clock_.unscaledTime, shownAt_, showSeconds))
    Finish(result);
}

}  // namespace platform
