// The house menu: pet actions, scene switches, promoted apps, rate and share, exit, the button-group swap
// and the back key.
#include "shell/ui_out_door.h"

#include "pet/pet_touch_rules.h"
#include "pet/player_ani_controller.h"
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
#include "shell/screen_shot_control.h"
#include "shell/settings_panel.h"

namespace {

// Runs the house menu: buttons and the back key end up in small methods that show or hide panels,
// pass actions to the pet, or hand scene names to the ad manager. Start fills in missing
// references, resets the time scale and schedules the banner. The rate and exit panels stop game
// time while open, so the ways out of them set it back to 1. Button swaps run as coroutines, with
// isRotate blocking a second swap until the first one's timer ends. `instance` points to the
// latest house to wake and is cleared by the reset hook or its own destruction.
const platform::ResetHook kReset([] { UIOutDoor::instance.reset(); });

constexpr float kBannerDelay = 1.0f;
constexpr float kMainPanelHidden = 5.5f;
// Has to cover the staggered turns of a whole group: the third button starts at 2 * 0.5 = 1 s and
// ends 3 s later, at 4 s. A group of more than three needs a larger value, or the swap button
// returns while buttons still turn.
constexpr float kSwapSeconds = 4.0f;
constexpr float kButtonStagger = 0.5f;
constexpr float kButtonTurnSeconds = 3.0f;
constexpr int kAdsEvery = 3;
// The random button asks for "1" followed by a single digit: "11" to "19".
constexpr int kMaxRandomActions = 9;

// A panel that is not set or no longer exists is skipped, so callers need no check of their own.
void SetShown(const platform::Ref<platform::GameObject>& panel, bool shown) {
  if (platform::GameObject* go = panel.get()) go->SetActive(shown);
}

// Looks at the panel's own active flag, not its parents'; a missing panel counts as not shown.
bool IsShown(const platform::Ref<platform::GameObject>& panel) {
  const platform::GameObject* go = panel.get();
  return go && go->activeSelf();
}

}  // namespace

std::string UIOutDoor::ShareMessage(const std::string& packageId) {
  return "I find a cool Chatter Game, the link is " + std::string(kStoreLinkPrefix) + packageId +
         " . Wish play with you.Come join me! ";
}

// Creation and start.

void UIOutDoor::Awake() {
  instance = this;
}

void UIOutDoor::Start() {
  platform::Engine& e = engine();
  e.screen.sleepTimeout = platform::ScreenInfo::kNeverSleep;
  // References already set are kept; the scene is searched only for the missing ones.
  if (!playerSet) playerSet = e.FindObjectOfType<PlayerAniController>();
  if (!repeatSet) repeatSet = e.FindObjectOfType<RepeatStateMachine>();
  if (!ScreenShot) ScreenShot = e.FindObjectOfType<ScreenShotControl>();
  SetTimeScale(1);
  showAdsNumber = 0;

  platform::CrossPromotion& promo = e.System<platform::Services>().crossPromo();
  // The window stamps the moment it moves on, so the taps that follow it are not taken as the house's.
  promoMovedOn_ =
      promo.windowMovedOn().Add(*this, [this] { PlayerPrefsKey::MoreCloseTime = engine().time.time; });
  platform::Prefs& prefs = platform::Prefs::Of(e);
  // The first visit on record only leaves its mark and shows no window, even if one is loaded.
  // Later visits may show it, as long as isShowFullAds is not yet set.
  if (prefs.GetInt("FirstLoadMore", 0) == 0) {
    prefs.SetInt("FirstLoadMore", 1);
  } else if (promo.isLoaded() && !PlayerPrefsKey::isShowFullAds) {
    PlayerPrefsKey::isShowFullAds = true;
    promo.ShowWindow(0);
  }
  Invoke("ShowBannerAds", kBannerDelay);
}

void UIOutDoor::OnDestroy() {
  // The handler captures this object, so it must be taken off before the object goes away.
  if (promoMovedOn_) engine().System<platform::Services>().crossPromo().windowMovedOn().Remove(promoMovedOn_);
  // Another house may have set `instance` in its Awake already; only the object's own entry is
  // cleared.
  if (instance.get() == this) instance.reset();
}

void UIOutDoor::ShowBannerAds() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance())
    ads->ShowBannerAds(platform::BannerAnchor::LowerCenter);
}

// Pet actions.

void UIOutDoor::ClickPlayerAni(std::string name) {
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  if (PlayerAniController* pet = playerSet.get()) pet->ClickAniButton(std::move(name));
}

void UIOutDoor::ClickRandomActionButton(std::string name) {
  int count = 0;
  // `name` is the number of actions to cycle through, not the action to play. The upper limit
  // keeps the part after the "1" to a single digit.
  if (!pet_rules::ParseDecimal(name, count) || count < 1 || count > kMaxRandomActions) {
    platform::Log::Warning("UIOutDoor.ClickRandomActionButton: '" + name +
                           "' is not an action count from 1 to " + std::to_string(kMaxRandomActions));
    return;
  }
  ++actionNum;
  // With a count of 3 and actionNum at 2, successive calls ask for "13", "11" and "12". The
  // counter is shared by all callers and moves on even when no pet takes the action.
  if (count < actionNum) actionNum = 1;
  PlayerAniController* pet = playerSet.get();
  if (pet && pet->CurrentPlayerType == PlayerAniController::PlayerType::Pompom)
    pet->ClickAniButton("1" + std::to_string(actionNum));
}

// Scene switches.

void UIOutDoor::SwitchScene(const char* scene) {
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return;
  ads->HideBannerAds();
  // No scene is loaded here: the name goes to the ad manager along with the interstitial request.
  // Without a manager the method has already returned and the house stays.
  ads->ShowInterstitialAds(scene);
}

void UIOutDoor::SmallGames() {
  SwitchScene(SceneNames::kGames);
}

void UIOutDoor::StoreScene() {
  SwitchScene(SceneNames::kPlayerStore);
}

void UIOutDoor::OutDoorScene() {
  SwitchScene(SceneNames::kOutDoor);
}

void UIOutDoor::ShowAds() {
  // Calls one and two only count; the third resets the counter and asks for the ad.
  if (++showAdsNumber < kAdsEvery) return;
  showAdsNumber = 0;
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAds("");
}

// Promoted apps.

bool UIOutDoor::ScreenShotBusy() const {
  const ScreenShotControl* shot = ScreenShot.get();
  return shot && (shot->IsTakeShot || IsShown(shot->ScreenShotPanel));
}

void UIOutDoor::ShowMoreApp() {
  if (ScreenShotBusy() || PlayerPrefsKey::IsMouseOveUGUI()) return;
  SetShown(MoreAppPanel, true);
}

void UIOutDoor::CloseMoreApp() {
  // The download prompt belongs to this list, so it goes too; otherwise the back key, which closes
  // the list through here, could leave the prompt standing alone.
  SetShown(DownloadInfoPanel, false);
  SetShown(MoreAppPanel, false);
}

void UIOutDoor::ShowMoreFullApp() {
  if (ScreenShotBusy()) return;
  SetShown(MoreFullPanel, true);
}

void UIOutDoor::CloseMoreFullApp() {
  SetShown(MoreFullPanel, false);
}

void UIOutDoor::ClickMoreApp(std::string ButtonName, std::string iconName) {
  // Holds a package id despite its name; OpenStoreLink puts the store prefix in front when
  // SureDownload confirms.
  currentURL = std::move(ButtonName);
  if (platform::UISprite* icon = downloadIcon.get()) icon->spriteName = std::move(iconName);
  SetShown(DownloadInfoPanel, true);
}

void UIOutDoor::CancelDownLoad() {
  SetShown(DownloadInfoPanel, false);
}

void UIOutDoor::SureDownload() {
  SetShown(DownloadInfoPanel, false);
  OpenStoreLink(currentURL);
}

void UIOutDoor::OpenStoreLink(const std::string& packageId) {
  engine().System<platform::Services>().urls().OpenURL(kStoreLinkPrefix + packageId);
}

// Rate and share.

void UIOutDoor::ShowRatePanel() {
  SetTimeScale(0);
  SetShown(RatePanel, true);
}

void UIOutDoor::CloseRatePanel() {
  SetTimeScale(1);
  SetShown(RatePanel, false);
}

void UIOutDoor::Share() {
  // Closing the panel first also sets game time running again before the share request goes out.
  CloseRatePanel();
  engine().System<platform::Services>().native().Share(kShareTitle,
                                                       ShareMessage(engine().application.identifier), "");
}

void UIOutDoor::Rate() {
  CloseRatePanel();
  OpenStoreLink(engine().application.identifier);
}

// Exit.

void UIOutDoor::ShowExitPanel() {
  SetTimeScale(0);
  SetShown(ExitPanel, true);
}

void UIOutDoor::HideExitPanel() {
  SetTimeScale(1);
  SetShown(ExitPanel, false);
}

void UIOutDoor::Exit() {
  // The exit panel stopped time; it is restored before quitting.
  SetTimeScale(1);
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ReleaseBanner();
  engine().application.Quit();
}

// Button groups, help and panels.

void UIOutDoor::ChangeButtons() {
  // A swap while one is running would start a second set of coroutines on the same animators, so
  // it is ignored.
  if (isRotate) return;
  isRotate = true;
  if (platform::UISprite* sprite = changeButtonSprite.get()) {
    if (auto* button = sprite->GetComponent<platform::UIButton>()) button->SetIsEnabled(false);
    sprite->spriteName = kChangingSprite;
  }
  // Both groups turn, and isOne decides which one stays visible. If it is true, group 1 gets show
  // = false and group 2 gets show = true. The flag flips only after both loops, since they must
  // see the same old value.
  for (std::size_t i = 0; i < ButtonGroup1.size(); ++i)
    StartCoroutine(ButtonAnim(!isOne, static_cast<float>(i) * kButtonStagger, ButtonGroup1[i]));
  for (std::size_t i = 0; i < ButtonGroup2.size(); ++i)
    StartCoroutine(ButtonAnim(isOne, static_cast<float>(i) * kButtonStagger, ButtonGroup2[i]));
  isOne = !isOne;
  Invoke("ChangeButtonSprite", kSwapSeconds);
}

void UIOutDoor::ChangeButtonSprite() {
  if (platform::UISprite* sprite = changeButtonSprite.get()) {
    sprite->spriteName = kChangeSprite;
    if (auto* button = sprite->GetComponent<platform::UIButton>()) button->SetIsEnabled(true);
  }
  // Outside the sprite check on purpose of the guard: without a sprite the next swap must still be
  // possible.
  isRotate = false;
}

// The reference is taken by value because the coroutine outlives the loop that starts it. It is
// looked up again after each wait, as the button may have been destroyed meanwhile.
platform::Coroutine UIOutDoor::ButtonAnim(bool show, float time, platform::Ref<platform::Animator> animator) {
  co_await platform::WaitForSeconds{time};
  if (platform::Animator* a = animator.get()) {
    // The group coming in is still hidden at this point, and the one going out must stay visible
    // while it turns, so both are made active whatever `show` says.
    a->gameObject().SetActive(true);
    a->SetEnabled(true);
  }
  co_await platform::WaitForSeconds{kButtonTurnSeconds};
  if (platform::Animator* a = animator.get()) {
    // The animator stops before the rotation is reset, so that it cannot write over the upright
    // angle.
    a->SetEnabled(false);
    a->transform().SetLocalEulerAngles({0, 0, 0});
    a->gameObject().SetActive(show);
  }
}

void UIOutDoor::HelpButtonClick() {
  SetShown(InfoPanel, true);
}

void UIOutDoor::HideInfoPanel() {
  SetShown(InfoPanel, false);
}

void UIOutDoor::ShowMainPanel() {
  SetShown(MainPanel, true);
}

void UIOutDoor::ResetCameraAnim() {
  SetShown(MainPanel, false);
  Invoke("ShowMainPanel", kMainPanelHidden);
}

// The back key: the first matching rule applies.

void UIOutDoor::Update() {
  // The key test comes first, so the object search below runs only on a press and not every frame.
  if (!platform::Input::Of(engine()).GetKeyDown("escape")) return;
  // The settings panel, open or closing in this frame, takes the key for itself.
  if (engine().FindObjectOfType<shell::SettingsPanel>()) return;
  // One press closes one panel, the earliest in this order. With nothing open it brings up the
  // exit panel, and a second press then hides that again. Panels that stop time are closed through
  // their own methods so that the time scale is restored.
  if (IsShown(MoreAppPanel)) {
    CloseMoreApp();
  } else if (IsShown(MoreFullPanel)) {
    CloseMoreFullApp();
  } else if (IsShown(RatePanel)) {
    CloseRatePanel();
  } else if (IsShown(ExitPanel)) {
    HideExitPanel();
  } else if (ScreenShotControl* shot = ScreenShot.get(); shot && IsShown(shot->ScreenShotPanel)) {
    shot->CloseScreenShot();
  } else {
    ShowExitPanel();
  }
}

void UIOutDoor::SetTimeScale(float scale) {
  engine().time.timeScale = scale;
}

const platform::OperationTable* UIOutDoor::Operations() const {
  // The names given to Invoke in this class, "ShowBannerAds", "ChangeButtonSprite" and
  // "ShowMainPanel", are all listed here; renaming a method means changing its string as well.
  static const platform::OperationTable table{PLATFORM_OP(UIOutDoor, ShowBannerAds),
                                              PLATFORM_OP(UIOutDoor, ClickPlayerAni),
                                              PLATFORM_OP(UIOutDoor, ClickRandomActionButton),
                                              PLATFORM_OP(UIOutDoor, SmallGames),
                                              PLATFORM_OP(UIOutDoor, StoreScene),
                                              PLATFORM_OP(UIOutDoor, OutDoorScene),
                                              PLATFORM_OP(UIOutDoor, ShowAds),
                                              PLATFORM_OP(UIOutDoor, ShowMoreApp),
                                              PLATFORM_OP(UIOutDoor, CloseMoreApp),
                                              PLATFORM_OP(UIOutDoor, ShowMoreFullApp),
                                              PLATFORM_OP(UIOutDoor, CloseMoreFullApp),
                                              PLATFORM_OP(UIOutDoor, CancelDownLoad),
                                              PLATFORM_OP(UIOutDoor, SureDownload),
                                              PLATFORM_OP(UIOutDoor, ShowRatePanel),
                                              PLATFORM_OP(UIOutDoor, CloseRatePanel),
                                              PLATFORM_OP(UIOutDoor, Share),
                                              PLATFORM_OP(UIOutDoor, Rate),
                                              PLATFORM_OP(UIOutDoor, ShowExitPanel),
                                              PLATFORM_OP(UIOutDoor, HideExitPanel),
                                              PLATFORM_OP(UIOutDoor, Exit),
                                              PLATFORM_OP(UIOutDoor, ChangeButtons),
                                              PLATFORM_OP(UIOutDoor, ChangeButtonSprite),
                                              PLATFORM_OP(UIOutDoor, HelpButtonClick),
                                              PLATFORM_OP(UIOutDoor, HideInfoPanel),
                                              PLATFORM_OP(UIOutDoor, ShowMainPanel),
                                              PLATFORM_OP(UIOutDoor, ResetCameraAnim)};
  return &table;
}
