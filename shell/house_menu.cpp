// The house menu: pet actions, scene switches, promoted apps, rate and share, exit, the button-group swap
// and the back key.
#include "shell/house_menu.h"

#include "pet/pet_controller.h"
#include "pet/pet_touch_rules.h"
#include "pet/player_prefs_key.h"
#include "pet/repeat_state_machine.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/mobile_ads_manager.h"
#include "shell/scene_names.h"
#include "shell/screenshot_panel.h"
#include "shell/settings_panel.h"

namespace {

// Turns button taps and the back key into panel changes, pet actions, scene switches and service
// calls. Start fills in missing references and listens for the promotion window, and OnDestroy
// takes that listener off again. Button handlers mostly test for a blocked tap first, then act
// through SetShown, the pet, the ad facade or the platform services. Update closes the rate and
// exit panels through the same methods as their buttons, because the engine's time scale is shared
// and must return to 1 with them.
const platform::ResetHook kReset([] { HouseMenu::instance.reset(); });

constexpr float kBannerDelay = 1.0f;
constexpr float kMainPanelHidden = 5.5f;
// Has to cover the last button's delay plus its turn: in a group of three that is 2 * 0.5 + 3 = 4
// seconds. Longer groups need a larger value, or the swap button wakes while buttons still turn.
constexpr float kSwapSeconds = 4.0f;
constexpr float kButtonStagger = 0.5f;
constexpr float kButtonTurnSeconds = 3.0f;
constexpr int kAdsEvery = 3;
// The random button asks for "1" followed by a single digit: "11" to "19".
constexpr int kMaxRandomActions = 9;

// An empty reference is skipped, so callers need no test of their own for a panel the scene does
// not have.
void SetShown(const platform::Ref<platform::GameObject>& panel, bool shown) {
  if (platform::GameObject* go = panel.get()) go->SetActive(shown);
}

// A missing panel counts as hidden, so the back key's rules pass over it. This reads the object's
// own flag, not the state of its parents.
bool IsShown(const platform::Ref<platform::GameObject>& panel) {
  const platform::GameObject* go = panel.get();
  return go && go->activeSelf();
}

}  // namespace

std::string HouseMenu::ShareMessage(const std::string& packageId) {
  return "I find a cool Chatter Game, the link is " + std::string(kStoreLinkPrefix) + packageId +
         " . Wish play with you.Come join me! ";
}

// Creation and start.

void HouseMenu::Awake() {
  instance = this;
}

void HouseMenu::Start() {
  platform::Engine& e = engine();
  e.screen.sleepTimeout = platform::ScreenInfo::kNeverSleep;
  if (!playerSet) playerSet = e.FindObjectOfType<PetController>();
  if (!repeatSet) repeatSet = e.FindObjectOfType<RepeatStateMachine>();
  if (!ScreenShot) ScreenShot = e.FindObjectOfType<ScreenshotPanel>();
  // The room starts unpaused, whatever scale the engine held before.
  SetTimeScale(1);
  showAdsNumber = 0;

  platform::CrossPromotion& promo = e.System<platform::Services>().crossPromo();
  // The window stamps the moment it moves on, so the taps that follow it are not taken as the house's.
  promoMovedOn_ =
      promo.windowMovedOn().Add(*this, [this] { PlayerPrefsKey::MoreCloseTime = engine().time.time; });
  platform::Prefs& prefs = platform::Prefs::Of(e);
  // The first start only records the key and shows no promotion. Start runs on each visit to the
  // house, so the second visit can already qualify.
  if (prefs.GetInt("FirstLoadMore", 0) == 0) {
    prefs.SetInt("FirstLoadMore", 1);
  } else if (promo.isLoaded() && !PlayerPrefsKey::isShowFullAds) {
    // While this flag stays true, later visits skip the window.
    PlayerPrefsKey::isShowFullAds = true;
    promo.ShowWindow(0);
  }
  Invoke("ShowBannerAds", kBannerDelay);
}

void HouseMenu::OnDestroy() {
  // The callback captures this menu, so it must not stay in the list after the menu is gone. The
  // handle is still empty if Start has not run.
  if (promoMovedOn_) engine().System<platform::Services>().crossPromo().windowMovedOn().Remove(promoMovedOn_);
  // Cleared only while it still points here, so a newer menu that has already registered itself
  // keeps its place.
  if (instance.get() == this) instance.reset();
}

void HouseMenu::ShowBannerAds() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance())
    ads->ShowBannerAds(platform::BannerAnchor::LowerCenter);
}

// Pet actions.

void HouseMenu::ClickPlayerAni(std::string name) {
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  if (PetController* pet = playerSet.get()) pet->ClickAniButton(std::move(name));
}

void HouseMenu::ClickRandomActionButton(std::string name) {
  int count = 0;
  // Text that does not parse is refused like a count out of range. The test comes before actionNum
  // moves, so a bad name leaves the cycle where it was.
  if (!pet_rules::ParseDecimal(name, count) || count < 1 || count > kMaxRandomActions) {
    platform::Log::Warning("UIOutDoor.ClickRandomActionButton: '" + name +
                           "' is not an action count from 1 to " + std::to_string(kMaxRandomActions));
    return;
  }
  ++actionNum;
  // With "3", calls step through 1, 2, 3, 1 and ask for "11", "12", "13", "11". The counter is
  // shared by all counts: at 4, a call with "3" makes it 5, which is over the count, so it
  // restarts at 1.
  if (count < actionNum) actionNum = 1;
  PetController* pet = playerSet.get();
  // Only a Pompom pet gets the request, but the counter has moved on either way.
  if (pet && pet->CurrentPlayerType == PetController::PlayerType::Pompom)
    pet->ClickAniButton("1" + std::to_string(actionNum));
}

// Scene switches.

void HouseMenu::SwitchScene(const char* scene) {
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return;
  ads->HideBannerAds();
  // The facade loads the scene itself when the ad is over, so there is no LoadScene call here.
  ads->ShowInterstitialAds(scene);
}

void HouseMenu::SmallGames() {
  SwitchScene(SceneNames::kGames);
}

void HouseMenu::StoreScene() {
  SwitchScene(SceneNames::kPlayerStore);
}

void HouseMenu::OutDoorScene() {
  SwitchScene(SceneNames::kOutDoor);
}

void HouseMenu::ShowAds() {
  if (++showAdsNumber < kAdsEvery) return;
  // Reset before the facade is looked up, so a due call without one still begins a new count of
  // three.
  showAdsNumber = 0;
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAds("");
}

// Promoted apps.

bool HouseMenu::ScreenShotBusy() const {
  // Without a screenshot panel in the scene this is false, and the promoted-app lists can open.
  const ScreenshotPanel* shot = ScreenShot.get();
  return shot && (shot->IsTakeShot || IsShown(shot->ScreenShotPanel));
}

void HouseMenu::ShowMoreApp() {
  if (ScreenShotBusy() || PlayerPrefsKey::IsMouseOveUGUI()) return;
  SetShown(MoreAppPanel, true);
}

void HouseMenu::CloseMoreApp() {
  // The confirmation goes with the list, so it cannot be left open without the list it was asked
  // from.
  SetShown(DownloadInfoPanel, false);
  SetShown(MoreAppPanel, false);
}

void HouseMenu::ShowMoreFullApp() {
  // Unlike ShowMoreApp, this does not test whether the pointer is over the UI.
  if (ScreenShotBusy()) return;
  SetShown(MoreFullPanel, true);
}

void HouseMenu::CloseMoreFullApp() {
  SetShown(MoreFullPanel, false);
}

void HouseMenu::ClickMoreApp(std::string ButtonName, std::string iconName) {
  // Kept for SureDownload, which runs on a later tap. Cancelling leaves the value in place, and
  // the next click replaces it.
  currentURL = std::move(ButtonName);
  if (platform::UISprite* icon = downloadIcon.get()) icon->spriteName = std::move(iconName);
  SetShown(DownloadInfoPanel, true);
}

void HouseMenu::CancelDownLoad() {
  SetShown(DownloadInfoPanel, false);
}

void HouseMenu::SureDownload() {
  SetShown(DownloadInfoPanel, false);
  OpenStoreLink(currentURL);
}

void HouseMenu::OpenStoreLink(const std::string& packageId) {
  engine().System<platform::Services>().urls().OpenURL(kStoreLinkPrefix + packageId);
}

// Rate and share.

void HouseMenu::ShowRatePanel() {
  // The pause ends in CloseRatePanel, so hide this panel through that method; a bare SetShown
  // would leave the game stopped.
  SetTimeScale(0);
  SetShown(RatePanel, true);
}

void HouseMenu::CloseRatePanel() {
  SetTimeScale(1);
  SetShown(RatePanel, false);
}

void HouseMenu::Share() {
  // Closing first sets the time scale back to 1 before the share request goes out.
  CloseRatePanel();
  engine().System<platform::Services>().native().Share(kShareTitle,
                                                       ShareMessage(engine().application.identifier), "");
}

void HouseMenu::Rate() {
  CloseRatePanel();
  OpenStoreLink(engine().application.identifier);
}

// Exit.

void HouseMenu::ShowExitPanel() {
  SetTimeScale(0);
  SetShown(ExitPanel, true);
}

void HouseMenu::HideExitPanel() {
  SetTimeScale(1);
  SetShown(ExitPanel, false);
}

void HouseMenu::Exit() {
  SetTimeScale(1);
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ReleaseBanner();
  engine().application.Quit();
}

// Button groups, help and panels.

void HouseMenu::ChangeButtons() {
  if (isRotate) return;
  // Holds off a second swap until ChangeButtonSprite clears it. Overlapping swaps would run two
  // ButtonAnim coroutines on the same animators with opposite end states.
  isRotate = true;
  if (platform::UISprite* sprite = changeButtonSprite.get()) {
    if (auto* button = sprite->GetComponent<platform::UIButton>()) button->SetIsEnabled(false);
    sprite->spriteName = kChangingSprite;
  }
  // Both loops read isOne before it flips below. With group 1 shown it is true, so group 1 gets
  // show = false and group 2 gets true. The third button, i = 2, starts after 1 second.
  for (std::size_t i = 0; i < ButtonGroup1.size(); ++i)
    StartCoroutine(ButtonAnim(!isOne, static_cast<float>(i) * kButtonStagger, ButtonGroup1[i]));
  for (std::size_t i = 0; i < ButtonGroup2.size(); ++i)
    StartCoroutine(ButtonAnim(isOne, static_cast<float>(i) * kButtonStagger, ButtonGroup2[i]));
  isOne = !isOne;
  Invoke("ChangeButtonSprite", kSwapSeconds);
}

void HouseMenu::ChangeButtonSprite() {
  if (platform::UISprite* sprite = changeButtonSprite.get()) {
    sprite->spriteName = kChangeSprite;
    if (auto* button = sprite->GetComponent<platform::UIButton>()) button->SetIsEnabled(true);
  }
  // Outside the sprite test, so a menu without that sprite can still swap again.
  isRotate = false;
}

// The parameters are taken by value because they must outlive the caller's loop across the waits.
platform::Coroutine HouseMenu::ButtonAnim(bool show, float time, platform::Ref<platform::Animator> animator) {
  co_await platform::WaitForSeconds{time};
  if (platform::Animator* a = animator.get()) {
    // Switched on even for a button that ends hidden, so that its turn can be seen.
    a->gameObject().SetActive(true);
    a->SetEnabled(true);
  }
  co_await platform::WaitForSeconds{kButtonTurnSeconds};
  // Looked up again, since the button may have gone during the wait.
  if (platform::Animator* a = animator.get()) {
    // The animator stops before the angles are cleared, as a running one could write its own
    // rotation over them.
    a->SetEnabled(false);
    a->transform().SetLocalEulerAngles({0, 0, 0});
    a->gameObject().SetActive(show);
  }
}

void HouseMenu::HelpButtonClick() {
  SetShown(InfoPanel, true);
}

void HouseMenu::HideInfoPanel() {
  SetShown(InfoPanel, false);
}

void HouseMenu::ShowMainPanel() {
  SetShown(MainPanel, true);
}

void HouseMenu::ResetCameraAnim() {
  SetShown(MainPanel, false);
  Invoke("ShowMainPanel", kMainPanelHidden);
}

// The back key: the first matching rule applies, so it closes the open panel, and only that one.

void HouseMenu::Update() {
  if (!platform::Input::Of(engine()).GetKeyDown("escape")) return;
  // The settings panel, open or closing in this frame, takes the key for itself.
  if (engine().FindObjectOfType<shell::SettingsPanel>()) return;
  // List order decides when several are shown: one press closes the first and leaves the rest.
  for (const platform::Ref<platform::GameObject>& panel : roomPanels) {
    if (IsShown(panel)) {
      SetShown(panel, false);
      return;
    }
  }
  // The download confirmation sits over the list it was asked from: the key closes it alone.
  if (IsShown(MoreAppPanel) && IsShown(DownloadInfoPanel)) {
    CancelDownLoad();
  } else if (IsShown(MoreAppPanel)) {
    CloseMoreApp();
  } else if (IsShown(MoreFullPanel)) {
    CloseMoreFullApp();
  } else if (IsShown(RatePanel)) {
    // This and the exit panel use their own methods rather than SetShown, because those also end
    // the pause.
    CloseRatePanel();
  } else if (IsShown(ExitPanel)) {
    HideExitPanel();
  } else if (ScreenshotPanel* shot = ScreenShot.get(); shot && IsShown(shot->ScreenShotPanel)) {
    shot->CloseScreenShot();
  } else if (IsShown(InfoPanel)) {
    HideInfoPanel();
  } else {
    // With nothing open, the key opens the exit panel and the next press closes it, so the key
    // alone does not quit.
    ShowExitPanel();
  }
}

void HouseMenu::SetTimeScale(float scale) {
  engine().time.timeScale = scale;
}

// ShowBannerAds, ChangeButtonSprite and ShowMainPanel are also started by name through Invoke, so
// renaming one means changing its string too.
const platform::OperationTable* HouseMenu::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(HouseMenu, ShowBannerAds),
                                              PLATFORM_OP(HouseMenu, ClickPlayerAni),
                                              PLATFORM_OP(HouseMenu, ClickRandomActionButton),
                                              PLATFORM_OP(HouseMenu, SmallGames),
                                              PLATFORM_OP(HouseMenu, StoreScene),
                                              PLATFORM_OP(HouseMenu, OutDoorScene),
                                              PLATFORM_OP(HouseMenu, ShowAds),
                                              PLATFORM_OP(HouseMenu, ShowMoreApp),
                                              PLATFORM_OP(HouseMenu, CloseMoreApp),
                                              PLATFORM_OP(HouseMenu, ShowMoreFullApp),
                                              PLATFORM_OP(HouseMenu, CloseMoreFullApp),
                                              PLATFORM_OP(HouseMenu, CancelDownLoad),
                                              PLATFORM_OP(HouseMenu, SureDownload),
                                              PLATFORM_OP(HouseMenu, ShowRatePanel),
                                              PLATFORM_OP(HouseMenu, CloseRatePanel),
                                              PLATFORM_OP(HouseMenu, Share),
                                              PLATFORM_OP(HouseMenu, Rate),
                                              PLATFORM_OP(HouseMenu, ShowExitPanel),
                                              PLATFORM_OP(HouseMenu, HideExitPanel),
                                              PLATFORM_OP(HouseMenu, Exit),
                                              PLATFORM_OP(HouseMenu, ChangeButtons),
                                              PLATFORM_OP(HouseMenu, ChangeButtonSprite),
                                              PLATFORM_OP(HouseMenu, HelpButtonClick),
                                              PLATFORM_OP(HouseMenu, HideInfoPanel),
                                              PLATFORM_OP(HouseMenu, ShowMainPanel),
                                              PLATFORM_OP(HouseMenu, ResetCameraAnim)};
  return &table;
}
