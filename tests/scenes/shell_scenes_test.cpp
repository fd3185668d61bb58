// The shell's scenes as the player meets them: the way from the logo to the house, the ad test scene's
// buttons and background picker, the walk and its way back, and the pet's link to the ad facade.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pet/pet_controller.h"
#include "pet/pet_links.h"
#include "pet/player_prefs_key.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/harness.h"
#include "platform/testing/scenario_runner.h"
#include "shell/background_picker.h"
#include "shell/mobile_ads_manager.h"
#include "shell/scene_names.h"
#include "shell/shell_config.h"
#include "tests/shell/scene_stubs.h"

namespace {

using platform::testing::Harness;

TEST(ShellScenes, StartUpScenariosReachTheHouseWithAndWithoutAds) {
  for (const char* script : {"startup_ads_ready.txt", "startup_no_ads.txt"}) {
    SCOPED_TRACE(script);
    platform::testing::ScenarioRunner runner;
    std::ostringstream err;
    EXPECT_EQ(runner.RunFile(std::string(POMPOM_SOURCE_DIR) + "/assets/scenarios/" + script, err), 0)
        << err.str();
  }
}

TEST(ShellScenes, TheAdsTestButtonsLeadToTheWalkAndItsBackButtonReturns) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kAdsTest));
  ASSERT_TRUE(h.TapWidget("TestScene"));
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kWalkLoading);
  h.StepSeconds(0.5);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kWalkScene);
  ASSERT_TRUE(h.TapWidget("Back"));
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kAdsTest);
}

TEST(ShellScenes, TheBackgroundPickerSlidesDownAndItsButtonsPickBackgrounds) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kAdsTest));
  auto* background = h.Find("BG")->GetComponent<platform::SpriteRenderer>();
  platform::Transform& panel = h.Find("BGPanel")->transform();
  // Up, the panel rests above the top edge of the screen.
  EXPECT_GT(panel.localPosition().y, 360 + 70);
  ASSERT_TRUE(h.TapWidget("DownButton"));
  EXPECT_TRUE(h.FindObjectOfType<BackgroundPicker>()->IsDown);
  h.StepSeconds(0.5);
  EXPECT_LT(panel.localPosition().y, 360 - 70);
  ASSERT_TRUE(h.TapWidget("BG2"));
  EXPECT_EQ(background->sprite.name, "bg_2");
}

TEST(ShellScenes, ThePetAsksTheFacadeWhetherTheVideoIsReady) {
  Harness h;
  ASSERT_TRUE(PetLinks::isVideoAdReady2);
  h.ads().video.SetReady("video", true);
  EXPECT_TRUE(PetLinks::isVideoAdReady2());
  EXPECT_NE(h.Find("(singleton) MobileAdsManager"), nullptr);
  h.ads().video.SetReady("video", false);
  EXPECT_FALSE(PetLinks::isVideoAdReady2());
}

TEST(ShellScenes, ThePetsAdPacingFallsBackToTheVideoThroughTheRealFacade) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameScene));
  h.StepSeconds(3.5);
  auto* pet = h.FindObjectOfType<PetController>();
  ASSERT_NE(pet, nullptr);
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", true);
  // The third request of a process is the first that may show an ad.
  PlayerPrefsKey::GameSceneAdsShowNum = PlayerPrefsKey::GameSceneAdsShowNumMax;
  pet->ClickAniButton("5");
  h.Step();
  EXPECT_EQ(h.ads().video.showingPlacement(), "video");
  EXPECT_NE(h.Find("(singleton) MobileAdsManager"), nullptr);
}

}  // namespace
