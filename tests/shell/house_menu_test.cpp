// The house menu in the living room: the promotion window's once-per-process rule, the pet's action
// buttons, the group swap, the back key, ads, the scene switches and their guards, rate, share and exit.
#include "shell/house_menu.h"

#include <gtest/gtest.h>

#include "pet/pet_controller.h"
#include "pet/player_prefs_key.h"
#include "platform/anim/animator.h"
#include "platform/testing/harness.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_widget.h"
#include "shell/mobile_ads_manager.h"
#include "shell/screenshot_panel.h"
#include "shell/settings_panel.h"
#include "tests/shell/scene_stubs.h"

namespace {

using platform::LogLevel;
using platform::testing::Harness;

// The house once the entrance is over and the menu is back (5.5 s).
class HouseMenuTest : public ::testing::Test {
 protected:
  // The harness owns the scene that `menu` and `pet` point into. Both are looked up once in SetUp
  // and not refreshed when a test loads the scene again.
  Harness h;
  HouseMenu* menu = nullptr;
  PetController* pet = nullptr;

  void SetUp() override {
    // The scene buttons need these three scenes to switch to, so they are made sure of before the
    // house loads.
    for (const char* scene : {"Games", "PlayerStore", "ZidodorOutDoor"}) shell_test::EnsureScene(scene);
    ASSERT_TRUE(h.LoadScene("GameScene"));
    h.StepSeconds(6);
    menu = HouseMenu::instance.get();
    ASSERT_NE(menu, nullptr);
    pet = h.FindObjectOfType<PetController>();
    // The menu must hold the same pet that the search finds; otherwise the tests would read
    // ActionNumber from a pet the buttons never touch.
    ASSERT_EQ(menu->playerSet.get(), pet);
  }

  // Looks at the panel's own switch and ignores its parents. An unset reference counts as not
  // shown.
  bool Shown(const platform::Ref<platform::GameObject>& panel) const { return panel && panel->activeSelf(); }
};

TEST(HouseMenuStart, ThePromotionWindowOpensFromTheSecondEntryOnAndOncePerProcess) {
  Harness h;
  // The promotion is ready before the first entry, so a window that stays closed there is held
  // back by the entry rule and not by loading.
  h.crossPromo().SetLoaded(true);
  ASSERT_TRUE(h.LoadScene("GameScene"));
  // The first entry leaves this mark in the stored settings, and later entries can tell by it that
  // they are not the first.
  EXPECT_EQ(h.prefs().GetInt("FirstLoadMore", 0), 1);
  EXPECT_TRUE(h.crossPromo().windowShows().empty()) << "never on the very first entry";
  ASSERT_TRUE(h.LoadScene("GameScene"));
  EXPECT_EQ(h.crossPromo().windowShows(), std::vector<int>{0});
  EXPECT_TRUE(PlayerPrefsKey::isShowFullAds);
  // A third entry meets the same conditions as the second, so only the process-wide flag can keep
  // the window shut.
  ASSERT_TRUE(h.LoadScene("GameScene"));
  EXPECT_EQ(h.crossPromo().windowShows().size(), 1u) << "once per process";
  EXPECT_EQ(h.engine().screen.sleepTimeout, platform::ScreenInfo::kNeverSleep);
}

// Left to itself the promotion loads a moment after start, as a network's would. The second entry of the
// house opens its window; it moves on from app to app, each time keeping the house's buttons off for half a
// second, and closes by itself while the entrance still plays; it does not open again in the process.
TEST(HouseMenuStart, ThePromotionLoadsByItselfAndItsWindowOpensOnTheSecondEntryThenCloses) {
  Harness h;
  ASSERT_TRUE(h.LoadScene("GameScene"));
  h.StepSeconds(2);
  EXPECT_TRUE(h.crossPromo().isLoaded());
  EXPECT_FALSE(h.crossPromo().isWindowOpen()) << "never on the very first entry";
  ASSERT_TRUE(h.LoadScene("GameScene"));
  ASSERT_TRUE(h.crossPromo().isWindowOpen());
  // Steps frame by frame to stop right at the stamp, while its half second is still running. The
  // limit of 120 frames ends the loop if the window never moves on.
  for (int frame = 0; frame < 120 && PlayerPrefsKey::MoreCloseTime == 0; ++frame) h.Step();
  ASSERT_GT(PlayerPrefsKey::MoreCloseTime, 0) << "it moved on to its next app";
  // Within half a second of the stamp this answers true even though no pointer was placed over the
  // UI; that is how the house's buttons are kept off.
  EXPECT_TRUE(PlayerPrefsKey::IsMouseOveUGUI());
  // Long enough for the window to close, for the entrance to end and for the last stamp to run
  // out.
  h.StepSeconds(5);
  EXPECT_FALSE(h.crossPromo().isWindowOpen()) << "closed by itself";
  EXPECT_TRUE(HouseMenu::instance->MainPanel->activeSelf());
  EXPECT_FALSE(PlayerPrefsKey::IsMouseOveUGUI()) << "the house answers once its menu is back";
  ASSERT_TRUE(h.LoadScene("GameScene"));
  EXPECT_FALSE(h.crossPromo().isWindowOpen());
  EXPECT_EQ(h.crossPromo().windowShows().size(), 1u);
}

TEST_F(HouseMenuTest, TheMainPanelHidesWhileTheCameraSwingsIn) {
  // Plays the entrance again from the start. The two checks, at 5.4 s and 5.6 s, close in on the
  // 5.5 s at which the menu returns.
  pet->EnterScreen();
  EXPECT_FALSE(Shown(menu->MainPanel));
  h.StepSeconds(5.4);
  EXPECT_FALSE(Shown(menu->MainPanel));
  h.StepSeconds(0.2);
  EXPECT_TRUE(Shown(menu->MainPanel));
}

TEST_F(HouseMenuTest, ActionButtonsAskThePetForTheirAction) {
  ASSERT_TRUE(h.TapWidget("Action2"));
  // The number in the button's name is the action asked for, and the animator state carries the
  // same number.
  EXPECT_EQ(pet->ActionNumber, 2);
  EXPECT_TRUE(pet->playerAni->GetCurrentAnimatorStateInfo(0).IsName("action2"));
}

TEST_F(HouseMenuTest, TheRandomButtonCyclesThroughItsCount) {
  std::vector<int> asked;
  for (int i = 0; i < 4; ++i) {
    menu->ClickRandomActionButton("3");
    asked.push_back(pet->ActionNumber);
  }
  // The button's text is the length of the cycle: with 3, the clicks ask for actions 11, 12 and 13
  // and then start again at 11.
  EXPECT_EQ(asked, (std::vector<int>{11, 12, 13, 11}));
}

TEST_F(HouseMenuTest, ARandomCountThatIsNoNumberOrOutOfRangeIsAWarningAndNothingElse) {
  // One good click first gives the menu and the pet known values, 1 and 11, which every bad text
  // below has to leave alone.
  menu->ClickRandomActionButton("2");
  // Text with anything after the digits is refused as a whole, and so are the numbers 0, -1 and
  // 10.
  for (const char* bad : {"", "x", "3a", "2.5", "0", "-1", "10"}) {
    SCOPED_TRACE(bad);
    // Cleared for each text, so a count of one means one warning for this text and not a sum over
    // the earlier ones.
    platform::Log::Clear();
    menu->ClickRandomActionButton(bad);
    EXPECT_EQ(platform::Log::Count(LogLevel::Warning), 1u);
    EXPECT_EQ(menu->actionNum, 1);
    EXPECT_EQ(pet->ActionNumber, 11);
  }
}

TEST_F(HouseMenuTest, TheGroupSwapIgnoresASecondCallAndEndsWithTheOtherGroupShown) {
  platform::UISprite& swap = *menu->changeButtonSprite;
  auto& button = *swap.GetComponent<platform::UIButton>();
  // At once the sprite changes, the button goes dead and isOne flips, while the turning itself
  // takes several seconds.
  menu->ChangeButtons();
  EXPECT_EQ(swap.spriteName, "menu_change_2");
  EXPECT_FALSE(button.isEnabled());
  EXPECT_FALSE(menu->isOne);
  h.StepSeconds(3.9);
  // Called directly because the button is disabled by now; the guard must hold in the method too.
  // Without it isOne would flip back in the middle of a turn.
  menu->ChangeButtons();
  EXPECT_FALSE(menu->isOne) << "a second swap within 4 s does nothing";
  // That makes 4.1 s since the first call, just past the lock. The refused call at 3.9 s has not
  // extended it.
  h.StepSeconds(0.2);
  EXPECT_EQ(swap.spriteName, "menu_change");
  EXPECT_TRUE(button.isEnabled());
  EXPECT_FALSE(menu->isRotate);
  // The last button of a group starts its turn after its stagger and ends it 3 s later.
  h.StepSeconds(1.0);
  // The outgoing group ends with its objects off and its turning components disabled, so nothing
  // goes on moving out of sight.
  for (auto& a : menu->ButtonGroup1) {
    EXPECT_FALSE(a->gameObject().activeSelf()) << a->gameObject().name;
    EXPECT_FALSE(a->enabled());
  }
  for (auto& a : menu->ButtonGroup2) {
    EXPECT_TRUE(a->gameObject().activeSelf()) << a->gameObject().name;
    EXPECT_FALSE(a->enabled());
    // The turn must end at exactly zero, or repeated swaps would leave the buttons askew.
    EXPECT_EQ(a->transform().localEulerAngles(), platform::Vec3(0, 0, 0));
  }
  // A real tap shows that the group brought in can be used, not merely seen.
  ASSERT_TRUE(h.TapWidget("Action7"));
  EXPECT_EQ(pet->ActionNumber, 7);
}

TEST_F(HouseMenuTest, TheBackKeyClosesTheTopmostPanelFirst) {
  ScreenshotPanel& shot = *menu->ScreenShot;
  // `shown` lists the panels open together and `closes` the one the key has to take. The pairs fix
  // the order: the download question goes before the app list, and the app list and the rating go
  // before the exit question.
  struct Case {
    const char* name;
    std::vector<platform::Ref<platform::GameObject>> shown;
    platform::Ref<platform::GameObject> closes;
  } cases[] = {
      {"more apps", {menu->MoreAppPanel, menu->ExitPanel}, menu->MoreAppPanel},
      {"full-screen more", {menu->MoreFullPanel, menu->RatePanel}, menu->MoreFullPanel},
      {"rate", {menu->RatePanel, menu->ExitPanel}, menu->RatePanel},
      {"exit", {menu->ExitPanel, shot.ScreenShotPanel}, menu->ExitPanel},
      {"screenshot", {shot.ScreenShotPanel}, shot.ScreenShotPanel},
      {"help", {menu->InfoPanel}, menu->InfoPanel},
      {"download question", {menu->MoreAppPanel, menu->DownloadInfoPanel}, menu->DownloadInfoPanel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Switched on directly and not through the menu's own methods, so the game clock keeps running
    // and must still run after the key.
    for (auto& panel : c.shown) panel->SetActive(true);
    h.PressKey("escape");
    EXPECT_FALSE(Shown(c.closes));
    for (auto& panel : c.shown) {
      if (panel.get() != c.closes.get()) {
        EXPECT_TRUE(Shown(panel)) << panel->name;
      }
      // Hides what the key left open, so that the next case starts with no panel shown.
      panel->SetActive(false);
    }
    EXPECT_EQ(h.engine().time.timeScale, 1.0f);
  }
  // The settings panel takes the key for itself.
  ASSERT_TRUE(h.TapWidget("SettingsButton"));
  ASSERT_NE(shell::SettingsPanel::Find(h.engine()), nullptr);
  h.PressKey("escape");
  EXPECT_EQ(shell::SettingsPanel::Find(h.engine()), nullptr);
  EXPECT_FALSE(Shown(menu->ExitPanel));
  // Lets a frame pass so that the next press is a new one, separate from the one that closed the
  // settings.
  h.Step();

  // With nothing left to close, the key opens the exit question, and a second press takes it back
  // and restarts the clock.
  h.PressKey("escape");
  EXPECT_TRUE(Shown(menu->ExitPanel));
  EXPECT_EQ(h.engine().time.timeScale, 0.0f) << "the exit panel stops the game clock";
  h.PressKey("escape");
  EXPECT_FALSE(Shown(menu->ExitPanel));
  EXPECT_EQ(h.engine().time.timeScale, 1.0f);
}

TEST_F(HouseMenuTest, EveryThirdAdRequestShowsAFullScreenAdWithoutASwitch) {
  auto& ads = h.ads().interstitial;
  // The ad is ready from the start, so the first two requests show nothing because of the counter
  // and not for lack of an ad.
  ads.SetInterstitialReady(true);
  menu->ShowAds();
  menu->ShowAds();
  EXPECT_EQ(ads.interstitialShows(), 0);
  menu->ShowAds();
  EXPECT_EQ(ads.interstitialShows(), 1);
  // The counter starts over once the ad is shown, so the next one again takes three requests.
  EXPECT_EQ(menu->showAdsNumber, 0);
  ASSERT_TRUE(ads.CloseInterstitial());
  // Closing this ad must not trigger a scene switch, unlike the ads shown by the scene buttons.
  h.Step(2);
  EXPECT_EQ(h.ActiveSceneName(), "GameScene");
}

TEST_F(HouseMenuTest, SceneButtonsHideTheBannerAndSwitchThroughTheAd) {
  struct Case {
    const char* button;
    const char* scene;
  } cases[] = {{"GamesButton", "Games"}, {"StoreButton", "PlayerStore"}, {"OutDoorButton", "ZidodorOutDoor"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The previous case ended in another scene, so the house is loaded again and its entrance
    // waited out before the next button is tapped.
    if (h.ActiveSceneName() != "GameScene") {
      ASSERT_TRUE(h.LoadScene("GameScene"));
      h.StepSeconds(6);
    }
    auto& ads = h.ads().interstitial;
    ads.SetInterstitialReady(true);
    ASSERT_TRUE(h.TapWidget(c.button));
    EXPECT_TRUE(ads.isInterstitialShowing());
    // The banner goes as soon as the button is tapped, before the ad closes and the scene changes.
    EXPECT_FALSE(ads.IsBannerVisible(MobileAdsManager::Instance()->bannerDown));
    EXPECT_EQ(h.ActiveSceneName(), "GameScene") << "the switch waits for the ad";
    ASSERT_TRUE(ads.CloseInterstitial());
    h.Step(2);
    EXPECT_EQ(h.ActiveSceneName(), c.scene);
  }
}

TEST_F(HouseMenuTest, SceneButtonsIgnoreTapsOverTheUiAndJustAfterThePromotionMovedOn) {
  // With no ad ready, an accepted call would switch scenes in the next step, so staying in the
  // house proves that the call was refused.
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  // The promotion window moves on: it stamps the game clock.
  h.crossPromo().SetLoaded(true);
  h.crossPromo().ShowWindow(0);
  ASSERT_TRUE(h.crossPromo().SimulateMoveOn());
  EXPECT_EQ(PlayerPrefsKey::MoreCloseTime, h.engine().time.time);
  menu->SmallGames();
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), "GameScene");
  // Lets the stamp's half second run out, so that only the cover can block the calls below.
  h.StepSeconds(0.5);

  // An engine UI element under the pointer.
  platform::GameObject& cover = h.engine().CreateGameObject("Cover", &h.Find("Canvas")->transform());
  // Stretched over its whole parent, the image lies under the pointer wherever it is, here at
  // (640, 360).
  cover.AddComponent<platform::UiImage>()->rect.SetStretch();
  h.PointerMove({640, 360});
  menu->StoreScene();
  menu->ClickPlayerAni("2");
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), "GameScene");
  EXPECT_NE(pet->ActionNumber, 2);

  h.engine().Destroy(cover);
  // The cover has to be gone from the scene before the last call, which then succeeds and shows
  // that the cover was what blocked the others.
  h.Step(2);
  menu->OutDoorScene();
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), "ZidodorOutDoor");
}

TEST_F(HouseMenuTest, RateAndShareCloseThePanelAndReachTheStoreAndTheShareSheet) {
  // Opening the panel stops the game clock, so each way out of it has to start the clock again;
  // sharing is checked for that here.
  menu->ShowRatePanel();
  EXPECT_EQ(h.engine().time.timeScale, 0.0f);
  ASSERT_TRUE(h.TapWidget("ShareApp"));
  EXPECT_FALSE(Shown(menu->RatePanel));
  EXPECT_EQ(h.engine().time.timeScale, 1.0f);
  ASSERT_EQ(h.native().shares().size(), 1u);
  EXPECT_EQ(h.native().shares()[0].title, "Share to Friends");
  EXPECT_EQ(h.native().shares()[0].message,
            "I find a cool Chatter Game, the link is market://details?id=com.pompom.pet . Wish play with "
            "you.Come join me! ");

  ASSERT_TRUE(h.TapWidget("RateButton"));
  ASSERT_TRUE(h.TapWidget("RateStore"));
  EXPECT_FALSE(Shown(menu->RatePanel));
  EXPECT_EQ(h.urls().storeLinks(), std::vector<std::string>{"market://details?id=com.pompom.pet"});
}

TEST_F(HouseMenuTest, APromotedAppAsksBeforeItOpensItsStorePage) {
  ASSERT_TRUE(h.TapWidget("MoreAppButton"));
  ASSERT_TRUE(Shown(menu->MoreAppPanel));
  // The tap only notes the app and asks: currentURL and the icon are filled in, but no link opens
  // until the question is answered.
  ASSERT_TRUE(h.TapWidget("MoreApp_app_veer"));
  EXPECT_TRUE(Shown(menu->DownloadInfoPanel));
  EXPECT_EQ(menu->currentURL, "com.pompom.veerway");
  EXPECT_EQ(menu->downloadIcon->spriteName, "app_veer");
  ASSERT_TRUE(h.TapWidget("CancelDownLoad"));
  EXPECT_FALSE(Shown(menu->DownloadInfoPanel));
  // Cancelling leaves the link unopened, and the same app can be asked about again afterwards.
  EXPECT_TRUE(h.urls().storeLinks().empty());
  ASSERT_TRUE(h.TapWidget("MoreApp_app_veer"));
  ASSERT_TRUE(h.TapWidget("SureDownload"));
  EXPECT_EQ(h.urls().storeLinks(), std::vector<std::string>{"market://details?id=com.pompom.veerway"});
  ASSERT_TRUE(h.TapWidget("CloseMoreApp"));
  EXPECT_FALSE(Shown(menu->MoreAppPanel));

  // Neither promotion panel opens over a screenshot.
  menu->ScreenShot->ScreenShotPanel->SetActive(true);
  menu->ShowMoreApp();
  menu->ShowMoreFullApp();
  EXPECT_FALSE(Shown(menu->MoreAppPanel));
  EXPECT_FALSE(Shown(menu->MoreFullPanel));
}

TEST_F(HouseMenuTest, HelpOpensAndClosesAndExitReleasesTheBannerAndQuits) {
  ASSERT_TRUE(h.TapWidget("HelpButton"));
  EXPECT_TRUE(Shown(menu->InfoPanel));
  ASSERT_TRUE(h.TapWidget("CloseInfo"));
  EXPECT_FALSE(Shown(menu->InfoPanel));

  ASSERT_TRUE(h.TapWidget("ExitButton"));
  // "No" only closes the question. The quit request and the release of the banner belong to "Yes".
  ASSERT_TRUE(h.TapWidget("ExitNo"));
  EXPECT_FALSE(Shown(menu->ExitPanel));
  EXPECT_FALSE(h.engine().application.quitRequested);
  ASSERT_TRUE(h.TapWidget("ExitButton"));
  ASSERT_TRUE(h.TapWidget("ExitYes"));
  EXPECT_TRUE(h.engine().application.quitRequested);
  // The clock is started again even on the way out, so it is not left stopped by the exit panel.
  EXPECT_EQ(h.engine().time.timeScale, 1.0f);
  EXPECT_FALSE(MobileAdsManager::Instance()->bannerDown);
}

}  // namespace
