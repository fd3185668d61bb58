// The simulated cross-promotion window.
#include "platform/services/simulated_cross_promotion.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

void SimulatedCrossPromotion::SetLoaded(bool loaded) {
  loaded_ = loaded;
  // Tick loads only while this is set; left set after SetLoaded(false), it would let the next due
  // Tick load the promotion again.
  fill_ = loaded;
}

float SimulatedCrossPromotion::windowElapsed() const {
  return open_ ? clock_.unscaledTime - openedAt_ : 0.0f;
}

float SimulatedCrossPromotion::windowLeft() const {
  if (!open_) return 0;
  const float current = appSeconds - (clock_.unscaledTime - appShownAt_);
  // Half a second into the first of 3 apps at 1.5 s each, 1.0 remains of it and 1.5 * 2 for the
  // others: 4.0.
  return std::max(0.0f, current) + appSeconds * static_cast<float>(std::max(0, appCount - appsShown_ - 1));
}

void SimulatedCrossPromotion::ShowWindow(int hour) {
  if (!loaded_) {
    Log::Warning("The cross-promotion is not loaded; no window shown");
    return;
  }
  open_ = true;
  openedAt_ = appShownAt_ = clock_.unscaledTime;
  appsShown_ = 0;
  shows_.push_back(hour);
}

bool SimulatedCrossPromotion::SimulateMoveOn() {
  if (!open_) {
    Log::Warning("The cross-promotion window is not open; it cannot move on");
    return false;
  }
  appShownAt_ = clock_.unscaledTime;
  // Closes before the handlers run, so on the third move of 3 they already see a closed window.
  if (++appsShown_ >= appCount) open_ = false;
  movedOn_.Invoke();
  return true;
}

void SimulatedCrossPromotion::Tick() {
  if (!loaded_ && fill_ && clock_.unscaledTime >= loadSeconds) loaded_ = true;
  // A late tick still moves on by one app, which gets its full time because the move restarts
  // appShownAt_.
  if (open_ && clock_.unscaledTime - appShownAt_ >= appSeconds) SimulateMoveOn();
}

}  // namespace platform
