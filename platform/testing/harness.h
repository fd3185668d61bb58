// Harness: a fresh engine for one test ("a new process"), driven frame by frame with simulated input. It is
// a session on the host of the options (none: headless) with the look-ups tests ask for.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/host/session.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"

namespace platform::testing {

using HarnessHost = Host;
using HarnessOptions = SessionOptions;

class Harness : public Session {
 public:
  using Session::Session;

  // The simulated outside services of this engine.
  Services& services() { return engine().System<Services>(); }
  SimulatedAds& ads() { return services().simulatedAds(); }
  SimulatedNativeUtility& native() { return services().simulatedNative(); }
  SimulatedCrossPromotion& crossPromo() { return services().simulatedCrossPromo(); }
  SimulatedAnalytics& analytics() { return services().simulatedAnalytics(); }
  UrlOpener& urls() { return services().urls(); }

  Prefs& prefs() { return Prefs::Of(engine()); }
  const std::deque<LogLine>& log() const { return Log::Lines(); }
  bool Logged(std::string_view line) const { return Log::Contains(line); }

  GameObject* Find(std::string_view nameOrPath) const { return engine().Find(nameOrPath); }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    return engine().FindObjectOfType<T>(includeInactive);
  }
  const std::string& ActiveSceneName() const { return engine().ActiveSceneName(); }
};

}  // namespace platform::testing
