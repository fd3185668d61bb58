// The simulated services: ads made ready or not and ended, installed apps, the ads and the banner shown,
// and the notices (store links, shares, warnings) on the screen now.
#include "platform/scenario/scenario_command.h"
#include "platform/scenario/scenario_numbers.h"
#include "platform/services/services.h"

namespace platform {
namespace {

// Looked up again on each call through the call's session, so no reference outlives the engine
// that a `restart` line replaces.
SimulatedAds& AdsOf(const ScenarioCall& c) {
  return c.session.engine().System<Services>().simulatedAds();
}

std::string InterstitialReady(const ScenarioCall& c) {
  AdsOf(c).interstitial.SetInterstitialReady(c.args[0] == "ready");
  return {};
}

std::string VideoReady(const ScenarioCall& c) {
  // Plain and rewarded videos share one service; this name alone tells it which of the two the
  // line sets.
  AdsOf(c).video.SetReady("video", c.args[0] == "ready");
  return {};
}

std::string RewardedReady(const ScenarioCall& c) {
  AdsOf(c).video.SetReady("rewardedVideo", c.args[0] == "ready");
  return {};
}

// Ends the ad that is showing with `result`.
std::string EndAd(const ScenarioCall& c, ShowResult result) {
  // A false answer from Finish fails the line, so a script cannot finish, skip or fail an ad that
  // never opened.
  return AdsOf(c).Finish(result) ? std::string{} : "no ad is showing";
}

std::string FinishAd(const ScenarioCall& c) {
  return EndAd(c, ShowResult::Finished);
}

std::string SkipAd(const ScenarioCall& c) {
  return EndAd(c, ShowResult::Skipped);
}

std::string FailAd(const ScenarioCall& c) {
  return EndAd(c, ShowResult::Failed);
}

std::string Installed(const ScenarioCall& c) {
  c.session.engine().System<Services>().simulatedNative().SetInstalled(c.args[0], true);
  return {};
}

// Full-screen ads (interstitials and videos) shown since the run began.
std::string ExpectAds(const ScenarioCall& c) {
  // Interstitials and videos add up, banners are left out: one interstitial and two videos satisfy
  // `expect ads 3`.
  const int shown = AdsOf(c).interstitial.interstitialShows() + AdsOf(c).video.shows();
  if (shown != WholeOf<int>(c.args[0]))
    return "expected " + c.args[0] + " full-screen ad(s) shown, there were " + std::to_string(shown);
  return {};
}

std::string ExpectBanner(const ScenarioCall& c) {
  const SimulatedAdService& ads = AdsOf(c).interstitial;
  bool shown = false;
  // One visible banner is enough; with no banners at all `shown` stays false, so only an argument
  // other than "shown" passes.
  for (std::size_t i = 0; i < ads.bannerCount(); ++i) shown = shown || ads.banner(i).visible;
  if (shown != (c.args[0] == "shown")) return "expected the banner " + c.args[0];
  return {};
}

// Passes at the first toast whose text contains the argument, case included. The texts passed over
// are quoted and joined for the failure message only.
std::string ExpectNotice(const ScenarioCall& c) {
  const std::vector<Toast>& shown = c.session.engine().System<Services>().toasts().items();
  std::string seen;
  for (const Toast& toast : shown) {
    if (toast.text.find(c.args[0]) != std::string::npos) return {};
    seen += (seen.empty() ? "\"" : ", \"") + toast.text + "\"";
  }
  return "expected a notice with \"" + c.args[0] + "\", " +
         (seen.empty() ? std::string("none is shown") : "shown: " + seen);
}

// A row holds the command, one letter for each argument, and the handler. Handlers index `args`
// unchecked, so the letters must cover the highest index used.
constexpr ScenarioForm kForms[] = {
    {"ads interstitial", "r", InterstitialReady},
    {"ads video", "r", VideoReady},
    {"ads rewarded", "r", RewardedReady},
    {"ads finish", "", FinishAd},
    {"ads skip", "", SkipAd},
    {"ads fail", "", FailAd},
    {"installed", "w", Installed},
    {"expect ads", "c", ExpectAds},
    {"expect banner", "h", ExpectBanner},
    {"expect notice", "w", ExpectNotice},
};

}  // namespace

std::span<const ScenarioForm> ServiceForms() {
  return kForms;
}

}  // namespace platform
