// HouseMenu: the menu layer of the pet's house. Its buttons ask the pet for actions, open the mini-game
// hub, the store and the yard, show the promoted-app panels, share and rate the app, show help and leave
// the app; it owns the house's back-key policy and keeps the screen awake.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class Animator;
class UISprite;
}  // namespace platform

class PetController;
class RepeatStateMachine;
class ScreenshotPanel;

class HouseMenu : public platform::Behaviour {
 public:
  static constexpr const char* kShareTitle = "Share to Friends";
  // The share text, with the store link of `packageId` (the app's own identifier).
  static std::string ShareMessage(const std::string& packageId);
  static constexpr const char* kStoreLinkPrefix = "market://details?id=";
  static constexpr const char* kChangeSprite = "menu_change";
  static constexpr const char* kChangingSprite = "menu_change_2";

  // The menu of the current house; set when it is created.
  static inline platform::Ref<HouseMenu> instance;

  // Configuration; the first three are looked up in the scene at start when not set.
  platform::Ref<PetController> playerSet;
  platform::Ref<ScreenshotPanel> ScreenShot;
  platform::Ref<RepeatStateMachine> repeatSet;
  platform::Ref<platform::GameObject> MainPanel;
  platform::Ref<platform::GameObject> MoreAppPanel;
  // May be absent.
  platform::Ref<platform::GameObject> MoreFullPanel;
  platform::Ref<platform::GameObject> RatePanel;
  platform::Ref<platform::GameObject> ExitPanel;
  platform::Ref<platform::GameObject> InfoPanel;
  // The swap button: a sprite with a button on the same object.
  platform::Ref<platform::UISprite> changeButtonSprite;
  std::vector<platform::Ref<platform::Animator>> ButtonGroup1;
  std::vector<platform::Ref<platform::Animator>> ButtonGroup2;
  platform::Ref<platform::GameObject> DownloadInfoPanel;
  // Panels the room lays over the menu (the living room's decorations): the back key closes them first.
  std::vector<platform::Ref<platform::GameObject>> roomPanels;
  platform::Ref<platform::UISprite> downloadIcon;

  // State.
  int showAdsNumber = 0;
  int actionNum = 0;
  // Package identifier of the app the download confirmation is about.
  std::string currentURL;
  // Group 1 is the one shown.
  bool isOne = true;
  // A group swap is running.
  bool isRotate = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const platform::OperationTable* Operations() const override;

  void ShowBannerAds();

  // Pet actions. `name` is an action number; for the random button, the count N of actions in its cycle
  // (it asks for "11", "12", ... "1N" in turn).
  void ClickPlayerAni(std::string name);
  void ClickRandomActionButton(std::string name);

  // Scene switches through a full-screen ad.
  void SmallGames();
  void StoreScene();
  void OutDoorScene();

  // Every third call shows a full-screen ad without switching scenes.
  void ShowAds();

  // Promoted apps.
  void ShowMoreApp();
  void CloseMoreApp();
  void ShowMoreFullApp();
  void CloseMoreFullApp();
  // `ButtonName` is the package identifier of the app, `iconName` the sprite shown on the confirmation.
  void ClickMoreApp(std::string ButtonName, std::string iconName);
  void CancelDownLoad();
  void SureDownload();

  // Rate and share; the panel pauses the game.
  void ShowRatePanel();
  void CloseRatePanel();
  void Share();
  void Rate();

  // Leaving the app; the panel pauses the game.
  void ShowExitPanel();
  void HideExitPanel();
  void Exit();

  // Button groups, help and the main panel.
  void ChangeButtons();
  void ChangeButtonSprite();
  void HelpButtonClick();
  void HideInfoPanel();
  void ShowMainPanel();
  // Hides the main panel while the camera's opening move plays (5.5 s).
  void ResetCameraAnim();

  // One button turns: after `time` seconds its animator plays for 3 s, then the button stays shown or
  // hidden.
  platform::Coroutine ButtonAnim(bool show, float time, platform::Ref<platform::Animator> animator);

 private:
  // The scene switches' shared path: nothing over the UI, else banner down and a full-screen ad.
  void SwitchScene(const char* scene);
  void OpenStoreLink(const std::string& packageId);
  void SetTimeScale(float scale);
  bool ScreenShotBusy() const;

  platform::CallbackHandle promoMovedOn_;
};
