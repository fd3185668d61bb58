// The ad test scene's component (build-index loads, clearing only the game's settings, the cross-promotion
// button and window) and the gift box's load counter.
#include "shell/ads_test.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"
#include "shell/ads_video.h"
#include "shell/scene_names.h"

namespace {

using platform::testing::Harness;

// Drives the AdsTest component through a loaded scene in a simulated harness, then the AdsVideo
// load counter on a bare object. The tests call the component's methods directly or let time pass,
// and read the outcome from the active scene, the log, the prefs store and the simulated
// cross-promotion. Each test builds its own Harness, and what a scene should see at its start is
// set before LoadScene.
TEST(AdsTest, BuildIndexesLoadTheConfiguredScenesAndOthersAreErrors) {
  struct Case {
    void (AdsTest::*load)();
    const char* scene;
  } cases[] = {
      {&AdsTest::Back, "Logo"}, {&AdsTest::TestScene, "WalkLoading"}, {&AdsTest::AdsScene, "AdsTest"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Harness h;
    ASSERT_TRUE(h.LoadScene(SceneNames::kAdsTest));
    auto* test = h.FindObjectOfType<AdsTest>();
    // The position in this list is the build index: Back loads entry 0, TestScene entry 1 and
    // AdsScene entry 2.
    test->BuildScenes = {SceneNames::kLogo, SceneNames::kWalkLoading, SceneNames::kAdsTest};
    (test->*c.load)();
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), c.scene);
  }
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kAdsTest));
  auto* test = h.FindObjectOfType<AdsTest>();
  // Two different failures: index 1 holds a name that is not a registered scene, and index 2 is
  // past the end of the list. Each must log its own error and leave the current scene active.
  test->BuildScenes = {SceneNames::kLogo, "Nowhere"};
  test->TestScene();
  test->AdsScene();
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kAdsTest);
  EXPECT_TRUE(
      platform::Log::Contains(platform::LogLevel::Error, "AdsTest: no scene configured for build index 2"));
  EXPECT_TRUE(platform::Log::Contains(
      platform::LogLevel::Error,
      "Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings"));
}

TEST(AdsTest, ClearDeletesTheGamesSettingsAndNothingElse) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kAdsTest));
  auto* test = h.FindObjectOfType<AdsTest>();
  // Names a further key for Clear to delete, beside those the component finds by itself.
  test->ExtraSettingsKeys = {"Car_Unlock_3"};
  platform::Prefs& prefs = h.prefs();
  for (const char* key : {"GameCoins", "StateDog_0", "CurrentDog", "bestScore", "Car_Unlock_3"})
    prefs.SetInt(key, 7);
  prefs.SetString("StrengthTime", "3-295205");
  prefs.SetFloat("SoundVolume", 0.5f);
  prefs.SetInt(std::string(SceneNames::kAdsTest) + "_HighScore", 12);
  // The key that must survive; without it, a Clear that wiped the whole store would pass too.
  prefs.SetInt("OtherApp.Consent", 1);

  test->Clear();
  for (const std::string key : {"GameCoins", "StateDog_0", "CurrentDog", "bestScore", "Car_Unlock_3",
                                "StrengthTime", "SoundVolume", "AdsTest_HighScore"}) {
    EXPECT_FALSE(prefs.HasKey(key)) << key;
  }
  EXPECT_EQ(prefs.GetInt("OtherApp.Consent"), 1);
}

TEST(AdsTest, TheCrossButtonAppearsOnceThePromotionHasLoaded) {
  Harness h;
  // Held back until the test loads it.
  h.crossPromo().SetLoaded(false);
  ASSERT_TRUE(h.LoadScene(SceneNames::kAdsTest));
  platform::GameObject* cross = h.FindIncludingInactive("CrossBtn");
  ASSERT_NE(cross, nullptr);
  // Time enough for polling to show the button wrongly while the promotion is still held back.
  h.StepSeconds(2.5);
  EXPECT_FALSE(cross->activeSelf());
  h.crossPromo().SetLoaded(true);
  h.StepSeconds(1.0);
  EXPECT_TRUE(cross->activeSelf());
  // Once the button is up the polling ends.
  h.StepSeconds(1.1);
  // Counts the coroutines of the whole engine, so any other one still running in this scene would
  // fail the check too.
  EXPECT_EQ(h.engine().runningCoroutineCount(), 0u);
}

TEST(AdsTest, ShowPromoWindowPassesTheHour) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kAdsTest));
  h.crossPromo().SetLoaded(true);
  h.FindObjectOfType<AdsTest>()->ShowPromoWindow(9);
  // The scene's button carries its hour as text.
  h.Find("AdsTest")->SendMessage("ShowPromoWindow", std::string_view("12"));
  EXPECT_EQ(h.crossPromo().windowShows(), (std::vector<int>{9, 12}));
}

TEST(AdsVideo, TheFourthLoadDelayCancelsThePendingInvokes) {
  Harness h;
  auto* box = h.engine().CreateGameObject("GiftBox").AddComponent<AdsVideo>();
  EXPECT_TRUE(box->IsShowImmediately);
  // No time is stepped in this test, so the ten seconds never run out and just a cancel can remove
  // the invoke.
  box->Invoke("OnClickBox", 10);
  for (int i = 1; i <= 3; ++i) box->LoadDelay();
  EXPECT_EQ(box->LoadNumber, 3);
  EXPECT_TRUE(box->IsInvoking("OnClickBox"));
  box->LoadDelay();
  EXPECT_EQ(box->LoadNumber, 4);
  // Without a name this asks about every pending invoke, not just OnClickBox.
  EXPECT_FALSE(box->IsInvoking());
}

}  // namespace
