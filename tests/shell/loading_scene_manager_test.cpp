// The loading scene: bar timing, the closing fade and wait, the start-up ad at 0.2, the withdrawal of a late
// interstitial, and the guards on empty and unknown scene names.
#include "shell/loading_scene_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "pet/player_prefs_key.h"
#include "platform/testing/harness.h"
#include "platform/ui/graphic.h"
#include "shell/scene_names.h"

namespace {

using platform::testing::Harness;

// The loading scene loading the walk scene, with the load's progress per frame scripted.
class Loading : public ::testing::Test {
 protected:
  // Everything is set before the scene loads, because the manager takes up the target and starts
  // the load as the scene runs. `steps` holds the load's progress frame by frame, with 0.9 meaning
  // that it is done and waits for activation.
  void Open(std::vector<float> steps, bool interstitialReady) {
    h.ads().interstitial.SetInterstitialReady(interstitialReady);
    h.engine().asyncLoadSteps = std::move(steps);
    LoadingSceneManager::_sceneToLoad = SceneNames::kWalkScene;
    ASSERT_TRUE(h.LoadScene(SceneNames::kLoadingScreen));
    manager = h.FindObjectOfType<LoadingSceneManager>();
    ASSERT_NE(manager, nullptr);
  }
  bool StillLoading() const { return h.ActiveSceneName() == SceneNames::kLoadingScreen; }
  // Frames until the switch, at most `limit`.
  int FramesUntilSwitch(int limit) {
    // Counts from 1, so a positive result means that the switch happened and -1 that the limit ran
    // out first.
    for (int i = 1; i <= limit; ++i) {
      h.Step();
      if (!StillLoading()) return i;
    }
    return -1;
  }

  Harness h;
  LoadingSceneManager* manager = nullptr;
};

TEST_F(Loading, ALoadDoneAtOnceStillRunsTheBarThenFadesAndWaits) {
  Open({0.9f}, false);
  // 1 frame to see the load held at 0.9, then 0.5 s of bar at 2 units/s.
  h.StepSeconds(0.45);
  EXPECT_TRUE(StillLoading());
  // At 2 units/s, 0.45 s would fill 0.9, less the frame spent noticing that the load is done.
  EXPECT_GT(manager->fillAmount(), 0.8f);
  EXPECT_LT(manager->fillAmount(), 1.0f);
  h.StepSeconds(0.1);
  EXPECT_EQ(manager->fillAmount(), 1.0f);
  auto* fader = h.FindIncludingInactive("Fader")->GetComponent<platform::UiImage>();
  EXPECT_TRUE(fader->gameObject().activeSelf());
  // 0.2 s of fade to black, then 0.2 s of wait.
  h.StepSeconds(0.2);
  EXPECT_TRUE(StillLoading());
  EXPECT_FLOAT_EQ(fader->color.a, 1.0f);
  EXPECT_EQ(fader->color.r, 0.0f);
  const int frames = FramesUntilSwitch(30);
  // The range of frames covers what is left of the closing wait and allows for rounding to whole
  // frames.
  EXPECT_GE(frames, 4);
  EXPECT_LE(frames, 8);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kWalkScene);
}

TEST_F(Loading, WithoutAFaderTheSequenceStillWaitsAndSwitches) {
  Open({0.9f}, false);
  manager->Fader = nullptr;
  // The bar is full by now. Without a fader the fade takes no time, so just the 0.2 s wait
  // remains, and the same frame range applies as after the fade in the test above.
  h.StepSeconds(0.55);
  const int frames = FramesUntilSwitch(30);
  EXPECT_GE(frames, 4);
  EXPECT_LE(frames, 8);
}

TEST_F(Loading, ALoadThatJumpsPastPointTwoToDoneRequestsNoAd) {
  // Progress is 0.1 in one frame and already done in the next, so no frame sees a running load at
  // 0.2 or more. The ready interstitial therefore stays unused.
  Open({0.1f, 0.9f}, true);
  EXPECT_GT(FramesUntilSwitch(60), 0);
  EXPECT_EQ(h.ads().interstitial.interstitialShows(), 0);
  EXPECT_FALSE(PlayerPrefsKey::IsShowAdsBefore);
}

TEST_F(Loading, AnInterstitialReadyAtPointTwoShowsAtOnce) {
  // The first step sees 0.1 and asks for nothing; the second sees exactly 0.2 and asks, so the
  // threshold is inclusive.
  Open({0.1f, 0.2f, 0.5f, 0.9f}, true);
  h.Step();
  EXPECT_FALSE(manager->HaveSetAds);
  h.Step();
  EXPECT_TRUE(manager->HaveSetAds);
  EXPECT_TRUE(h.ads().interstitial.isInterstitialShowing());
  EXPECT_TRUE(PlayerPrefsKey::IsShowAdsBefore);
  // The ad does not switch scenes; the loading sequence does, and the ad closing later loads nothing.
  EXPECT_GT(FramesUntilSwitch(60), 0);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kWalkScene);
  h.StepSeconds(1.5);
  EXPECT_FALSE(h.ads().interstitial.isInterstitialShowing());
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kWalkScene);
}

TEST_F(Loading, AnInterstitialArrivingDuringTheLoadShowsAndOneArrivingAfterItDoesNot) {
  for (bool arrivesInTime : {true, false}) {
    SCOPED_TRACE(arrivesInTime ? "in time" : "late");
    // Both passes share one harness, so the show count carries over and is compared as a
    // difference.
    const int showsBefore = h.ads().interstitial.interstitialShows();
    Open({0.3f, 0.9f}, false);
    h.Step();
    EXPECT_TRUE(manager->HaveSetAds);
    // With no interstitial ready, the request leaves one handler waiting for it to load.
    EXPECT_EQ(h.ads().interstitial.interstitialLoaded().size(), 1u);
    if (arrivesInTime) h.ads().interstitial.SetInterstitialReady(true);
    EXPECT_GT(FramesUntilSwitch(60), 0);
    // The handler is gone after the switch in both passes. Were it left registered, an
    // interstitial loading later would pop up over the next scene.
    EXPECT_EQ(h.ads().interstitial.interstitialLoaded().size(), 0u);
    if (!arrivesInTime) h.ads().interstitial.SetInterstitialReady(true);
    h.Step();
    EXPECT_EQ(h.ads().interstitial.interstitialShows() - showsBefore, arrivesInTime ? 1 : 0);
    EXPECT_EQ(PlayerPrefsKey::IsShowAdsBefore, arrivesInTime);
    // This flag is static and outlives the pass; left true, it would fail the late pass, which
    // expects false.
    PlayerPrefsKey::IsShowAdsBefore = false;
    h.ads().interstitial.CloseInterstitial();
  }
}

TEST_F(Loading, AnEmptySceneToLoadStaysIdle) {
  LoadingSceneManager::_sceneToLoad = "";
  ASSERT_TRUE(h.LoadScene(SceneNames::kLoadingScreen));
  h.StepSeconds(3);
  EXPECT_TRUE(StillLoading());
  // No operation exists, so the load was never started, rather than started and held back.
  EXPECT_EQ(h.FindObjectOfType<LoadingSceneManager>()->_asyncOperation, nullptr);
}

TEST_F(Loading, LoadSceneStoresTheTargetAndOpensTheLoadingScene) {
  ASSERT_TRUE(h.LoadScene(SceneNames::kWalkScene));
  LoadingSceneManager::LoadScene(SceneNames::kAdsTest);
  h.Step();
  EXPECT_TRUE(StillLoading());
  EXPECT_EQ(LoadingSceneManager::_sceneToLoad, SceneNames::kAdsTest);
  // Two seconds cover the bar, the fade and the wait, which together take about 0.9 s.
  h.StepSeconds(2);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kAdsTest);
}

TEST_F(Loading, AnUnknownTargetIsALoggedErrorAndTheCurrentSceneStays) {
  ASSERT_TRUE(h.LoadScene(SceneNames::kWalkScene));
  LoadingSceneManager::LoadScene("Nowhere");
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kWalkScene);
  // The unknown name is not stored: the target still holds the house scene, which this test never
  // set.
  EXPECT_EQ(LoadingSceneManager::_sceneToLoad, SceneNames::kGameScene);
  EXPECT_TRUE(platform::Log::Contains(
      platform::LogLevel::Error,
      "Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings"));
}

TEST(LoadingBar, StepsTowardsItsTargetWithoutPassingIt) {
  EXPECT_FLOAT_EQ(LoadingSceneManager::StepBar(0.0f, 1.0f, 0.3f), 0.3f);
  EXPECT_EQ(LoadingSceneManager::StepBar(0.9f, 1.0f, 0.3f), 1.0f);
  EXPECT_FLOAT_EQ(LoadingSceneManager::StepBar(0.8f, 0.2f, 0.3f), 0.5f);
  EXPECT_EQ(LoadingSceneManager::StepBar(0.3f, 0.2f, 0.3f), 0.2f);
  EXPECT_EQ(LoadingSceneManager::StepBar(0.5f, 0.5f, 0.3f), 0.5f);
}

}  // namespace
