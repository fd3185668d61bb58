// SimulatedAds: the two simulated ad networks side by side, with what the tests, the scenario runner and the
// desktop's ad card need of both: end the ad that is showing, and describe it.
#pragma once

#include <string_view>

#include "platform/core/time.h"
#include "platform/services/simulated_ad_service.h"
#include "platform/services/simulated_video_ad_service.h"

namespace platform {

// CrossPromotion: the promotion window, drawn on the same card (Services::showingAd).
enum class AdKind { None, Interstitial, Video, CrossPromotion };

// The full-screen ad that is up, for drawing its card.
struct ShowingAd {
  AdKind kind = AdKind::None;
  // The video placement; empty for an interstitial. Valid until the ad ends.
  std::string_view placement;
  float elapsed = 0;
  // Seconds it stays up by itself; negative when it waits to be closed.
  float duration = -1;
};

class SimulatedAds {
 public:
  explicit SimulatedAds(const Time& clock) : interstitial(clock), video(clock) {}

  SimulatedAdService interstitial;
  SimulatedVideoAdService video;

  // Ends the ad that is showing: a video with `result`, an interstitial closes whatever `result` says. False
  // (and a warning) when no ad is showing.
  bool Finish(ShowResult result);
  ShowingAd showing() const;

  void Tick() {
    interstitial.Tick();
    video.Tick();
  }
};

}  // namespace platform
