// Start-up: the logo's pause, the start scene's first-run values, interstitial request and delayed switch,
// and the analytics start shared with AnalyticsSet.
#include <gtest/gtest.h>

#include <string>

#include "pet/player_prefs_key.h"
#include "platform/testing/harness.h"
#include "shell/analytics_set.h"
#include "shell/analytics_start.h"
#include "shell/scene_names.h"
#include "shell/start_screen.h"

namespace {

using platform::testing::Harness;

TEST(StartUp, TheLogoMovesOnToMainAfterItsSleepTime) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kLogo));
  // The two checks close in on the pause from both sides: still on the logo at 1.9 seconds, and
  // moved on by 2.1.
  h.StepSeconds(1.9);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kLogo);
  h.StepSeconds(0.2);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kMain);
}

TEST(StartUp, FirstRunKeysAreWrittenOnlyOnAFreshInstall) {
  {
    Harness h;
    ASSERT_TRUE(h.LoadScene(SceneNames::kMain));
    // An empty store gets its starting values when this scene loads. They are read as text, which
    // must match exactly.
    EXPECT_EQ(h.prefs().ValueText("StateDog_0"), "2");
    EXPECT_EQ(h.prefs().ValueText("CurrentDog"), "0");
  }
  Harness h;
  // The values differ from the first-run ones (5 instead of 2, and 3 instead of 0), so an
  // overwrite during loading would show. They have to be set before the scene loads.
  h.prefs().SetInt("StateDog_0", 5);
  h.prefs().SetInt("CurrentDog", 3);
  ASSERT_TRUE(h.LoadScene(SceneNames::kMain));
  EXPECT_EQ(h.prefs().GetInt("StateDog_0"), 5);
  EXPECT_EQ(h.prefs().GetInt("CurrentDog"), 3);
}

TEST(StartUp, TheStartSceneSwitchesThreeSecondsAfterItStartsWhateverTheAds) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "interstitial ready" : "no interstitial");
    Harness h;
    // The ad state is set before the scene loads, because the requests counted below are made
    // during loading.
    h.ads().interstitial.SetInterstitialReady(ready);
    ASSERT_TRUE(h.LoadScene(SceneNames::kMain));
    EXPECT_EQ(h.engine().application.targetFrameRate, 30);
    // The facade's creation asked for one; the start scene asks again only when none is ready.
    EXPECT_EQ(h.ads().interstitial.interstitialRequests(), ready ? 1 : 2);
    // The switch is caught between 2.9 and 3.05 seconds. Both rounds use the same times, so
    // waiting for an ad that is not ready would fail the second one.
    h.StepSeconds(2.9);
    EXPECT_EQ(h.ActiveSceneName(), SceneNames::kMain);
    h.StepSeconds(0.15);
    EXPECT_EQ(h.ActiveSceneName(), SceneNames::kLoadingScreen);
  }
}

TEST(StartUp, TheAnalyticsServiceStartsOncePerProcessWhicheverComesFirst) {
  for (bool analyticsSetFirst : {true, false}) {
    SCOPED_TRACE(analyticsSetFirst ? "AnalyticsSet first" : "start scene first");
    Harness h;
    // The component is added either before or after the scene loads, which swaps who reaches the
    // analytics start first. The count must be 1 in both orders.
    if (analyticsSetFirst) h.engine().CreateGameObject("Analytics").AddComponent<AnalyticsSet>();
    ASSERT_TRUE(h.LoadScene(SceneNames::kMain));
    if (!analyticsSetFirst) h.engine().CreateGameObject("Analytics").AddComponent<AnalyticsSet>();
    EXPECT_EQ(h.analytics().sessionStarts(), 1);
    EXPECT_EQ(h.analytics().logLevel(), platform::AnalyticsLogLevel::All);
    // AnalyticsSet consumes the first-run flag either way; the start scene leaves it alone.
    EXPECT_FALSE(PlayerPrefsKey::IsFirstLoad);
  }
}

TEST(StartUp, AnalyticsSetDoesNothingOnceTheFirstRunFlagIsSpent) {
  Harness h;
  // The flag is spent before the component exists, so adding it must not start a session.
  PlayerPrefsKey::IsFirstLoad = false;
  h.engine().CreateGameObject("Analytics").AddComponent<AnalyticsSet>();
  EXPECT_EQ(h.analytics().sessionStarts(), 0);
}

TEST(StartUp, TheProductTableChoosesTheAndroidKeyAndNoKeyReachesTheLog) {
  const std::vector<AnalyticsProduct> table{{"Pompom Deluxe", "KEYDELUXEAAAAAAAAAAA"},
                                            {"Pompom Lite", "KEYLITEBBBBBBBBBBBBB"},
                                            {"Kids", "KEYKIDSCCCCCCCCCCCCC"},
                                            {"Pompom", "KEYPOMPOMDDDDDDDDDDD"}};
  const std::string configured = "CONFIGUREDEEEEEEEEEE";
  const std::string ios = "IOSKEYFFFFFFFFFFFFFF";
  // Each case gives a product name and the key that should be in place afterwards. A row matches
  // when its name is contained in the product name, so the order of the table decides between
  // several matches.
  struct Case {
    const char* productName;
    std::string key;
  } cases[] = {{"Pompom Lite", "KEYLITEBBBBBBBBBBBBB"},
               // Rows are tried in order; the first contained name wins.
               {"Pompom Kids", "KEYKIDSCCCCCCCCCCCCC"},
               {"My Pompom", "KEYPOMPOMDDDDDDDDDDD"},
               // Case-sensitive: no row matches, the configured key stays.
               {"pompom", configured},
               {"Other Pet", configured}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.productName);
    Harness h;
    h.engine().application.productName = c.productName;
    AnalyticsSet* set = nullptr;
    {
      // The scope holds back the component's start-up until the block ends. Without it the
      // component would start inside AddComponent and choose a key before the fields below were
      // filled in.
      platform::Engine::ConstructionScope scope(h.engine());
      set = h.engine().CreateGameObject("Analytics").AddComponent<AnalyticsSet>();
      set->_iosApiKey = ios;
      set->_androidApiKey = configured;
      set->ProductKeys = table;
    }
    // The chosen key replaces the configured one in the same field. When no row matches, the field
    // keeps its value.
    EXPECT_EQ(set->_androidApiKey, c.key);
    EXPECT_EQ(h.analytics().sessionStarts(), 1);
    EXPECT_TRUE(h.analytics().hadKey());
    // The log is searched for every key in play, including those of rows that did not match, so
    // even a message about a rejected row must not quote one.
    for (const platform::LogLine& line : h.log()) {
      EXPECT_EQ(line.text.find(ios), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find(configured), std::string::npos) << line.text;
      for (const AnalyticsProduct& row : table)
        EXPECT_EQ(line.text.find(row.key), std::string::npos) << line.text;
    }
  }
}

}  // namespace
