// The services system: construction around the engine clock and the frame hook.
#include "platform/services/services.h"

#include "platform/core/engine.h"

namespace platform {

Services::Services(Engine& engine)
    : toasts_(engine.time),
      simulatedAds_(engine.time),
      simulatedNative_(toasts_, engine.application),
      urls_(toasts_) {}

void Services::OnTweens(float deltaTime) {
  (void)deltaTime;  // scaled; the services go by the unscaled clock
  simulatedAds_.Tick();
  toasts_.Expire();
  UrlOpener::ReapChildren();
}

}  // namespace platform
