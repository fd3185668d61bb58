// The services system: construction around the engine clock and the frame hook.
#include "platform/services/services.h"

#include "platform/core/engine.h"

namespace platform {

Services::Services(Engine& engine)
    : toasts_(engine.time),
      simulatedAds_(engine.time),
      simulatedNative_(toasts_, engine.application),
      simulatedCrossPromo_(engine.time),
      urls_(toasts_) {}

ShowingAd Services::showingAd() const {
  const ShowingAd ad = simulatedAds_.showing();
  if (ad.kind != AdKind::None || !simulatedCrossPromo_.isWindowOpen()) return ad;
  const float elapsed = simulatedCrossPromo_.windowElapsed();
  return ShowingAd{AdKind::CrossPromotion, {}, elapsed, elapsed + simulatedCrossPromo_.windowLeft()};
}

void Services::OnTweens(float deltaTime) {
  (void)deltaTime;  // scaled; the services go by the unscaled clock
  simulatedAds_.Tick();
  simulatedCrossPromo_.Tick();
  toasts_.Expire();
  UrlOpener::ReapChildren();
}

}  // namespace platform
