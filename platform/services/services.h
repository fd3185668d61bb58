// Services: the outside services of one engine (ads, analytics, native helpers, cross-promotion, URL
// opening), made on first use with `engine.System<Services>()`. Game code talks to the interfaces; tests, the
// scenario runner and the desktop front end reach the simulated implementations for scripting and drawing.
//
// Once a frame, after the invokes and coroutines, the hook completes the ad loads, closes and results that
// are due, loads and moves on the promotion window, expires toasts and collects finished opener processes. It
// runs on the unscaled clock: an ad keeps counting down while the game sits at time scale 0.
#pragma once

#include "platform/core/engine_system.h"
#include "platform/services/simulated_ads.h"
#include "platform/services/simulated_analytics.h"
#include "platform/services/simulated_cross_promotion.h"
#include "platform/services/simulated_native_utility.h"
#include "platform/services/toasts.h"
#include "platform/services/url_opener.h"

namespace platform {

class Engine;

class Services final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Services;
  explicit Services(Engine& engine);

  // What game code uses.
  AdService& ads() { return simulatedAds_.interstitial; }
  VideoAdService& videoAds() { return simulatedAds_.video; }
  AnalyticsService& analytics() { return simulatedAnalytics_; }
  NativeUtility& native() { return simulatedNative_; }
  CrossPromotion& crossPromo() { return simulatedCrossPromo_; }
  UrlOpener& urls() { return urls_; }

  // The simulated implementations behind them.
  SimulatedAds& simulatedAds() { return simulatedAds_; }
  SimulatedAnalytics& simulatedAnalytics() { return simulatedAnalytics_; }
  SimulatedNativeUtility& simulatedNative() { return simulatedNative_; }
  SimulatedCrossPromotion& simulatedCrossPromo() { return simulatedCrossPromo_; }

  // For the desktop front end: the full-screen ad (or promotion window) that is up, the banners
  // (simulatedAds().interstitial) and the toasts of store links and shares.
  ShowingAd showingAd() const;
  const Toasts& toasts() const { return toasts_; }
  Toasts& toasts() { return toasts_; }

  void OnTweens(float deltaTime) override;

 private:
  Toasts toasts_;
  SimulatedAds simulatedAds_;
  SimulatedAnalytics simulatedAnalytics_;
  SimulatedNativeUtility simulatedNative_;
  SimulatedCrossPromotion simulatedCrossPromo_;
  UrlOpener urls_;
};

}  // namespace platform
