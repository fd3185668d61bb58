// Ending and describing whichever simulated full-screen ad is up.
#include "platform/services/simulated_ads.h"

#include "platform/core/log.h"

namespace platform {

// Ending and describing both ask the interstitial first, so they agree on which ad is up; the
// video is considered only when no interstitial shows.
bool SimulatedAds::Finish(ShowResult result) {
  if (interstitial.isInterstitialShowing()) return interstitial.CloseInterstitial();
  if (video.isShowing()) return video.Finish(result);
  Log::Warning("No ad is showing; nothing to end");
  return false;
}

ShowingAd SimulatedAds::showing() const {
  if (interstitial.isInterstitialShowing()) {
    return ShowingAd{AdKind::Interstitial, {}, interstitial.interstitialElapsed(), interstitial.closeSeconds};
  }
  if (video.isShowing()) {
    // The placement is a view into the video service's own string, which Finish empties.
    return ShowingAd{AdKind::Video, video.showingPlacement(), video.showingElapsed(), video.showSeconds};
  }
  return ShowingAd{};
}

}  // namespace platform
