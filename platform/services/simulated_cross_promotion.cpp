// The simulated cross-promotion window.
#include "platform/services/simulated_cross_promotion.h"

#include "platform/core/log.h"

namespace platform {

// Loading is checked only when showing, so an open window can still move on after
// SetLoaded(false). Showing again while open just records another hour.
void SimulatedCrossPromotion::ShowWindow(int hour) {
  if (!loaded_) {
    Log::Warning("The cross-promotion is not loaded; no window shown");
    return;
  }
  open_ = true;
  shows_.push_back(hour);
}

bool SimulatedCrossPromotion::SimulateMoveOn() {
  if (!open_) {
    Log::Warning("The cross-promotion window is not open; it cannot move on");
    return false;
  }
  movedOn_.Invoke();
  return true;
}

}  // namespace platform
