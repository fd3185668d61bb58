// `expect ads N`: scripts count the full-screen ads the game showed.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/engine.h"
#include "platform/scenario/scenario_runner.h"
#include "platform/services/services.h"

namespace platform {
namespace {

// Shows an interstitial as soon as it starts, if one is ready.
class ShowsAnAd : public Behaviour {
 public:
  void Start() override { engine().System<Services>().ads().ShowInterstitial(); }
};

TEST(ScenarioAds, ExpectAdsCountsTheFullScreenAdsShown) {
  SceneRegistry::Global().Register(
      "ScenarioAdsProbe", [](Scene& scene) { scene.CreateGameObject("Probe").AddComponent<ShowsAnAd>(); });
  struct Case {
    const char* script;
    int code;
    const char* message;
  } cases[] = {
      {"ads interstitial ready\nscene ScenarioAdsProbe\nexpect ads 1\n", 0, ""},
      {"ads interstitial unready\nscene ScenarioAdsProbe\nexpect ads 0\n", 0, ""},
      {"ads interstitial ready\nscene ScenarioAdsProbe\nexpect ads 0\n", 1,
       "s.txt:3: expected 0 full-screen ad(s) shown, there were 1: expect ads 0\n"},
  };
  for (const Case& c : cases) {
    ScenarioRunner runner;
    std::ostringstream err;
    EXPECT_EQ(runner.Run(c.script, "s.txt", err), c.code) << c.script;
    EXPECT_EQ(err.str(), c.message);
  }
}

}  // namespace
}  // namespace platform
