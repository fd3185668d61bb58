// The house menu's main layer. The pet stands in the middle; the buttons keep to the edges: scene switches
// and the promoted apps along the bottom on both sides of the pet, above the banner; the action groups in a
// column on the right; photo, settings, help, rate and exit along the top. The left edge's middle third is
// left to the room's own controls.
#include "house/house_menu_layout.h"

#include <array>

#include "pet/pet_controller.h"
#include "pet/pet_links.h"
#include "platform/anim/animator.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"
#include "shell/house_menu.h"
#include "shell/screenshot_panel.h"
#include "shell/settings_panel.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/menu_widgets.h"
#include "shell/widgets/promo_pager_layout.h"

namespace scenes {
namespace {

using hub_widgets::Call;
using menu_widgets::AddTile;
using platform::GameObject;
using platform::PictureSymbol;
using platform::Vec2;

constexpr float kTile = 72;
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0}, kRight{1, 0.5f};
// The action column, from the top, on the right edge: a tile with its caption under it takes 95 pixels, so
// a step of 100 keeps each caption clear of the tile below, from under the top row down to above Swap.
constexpr float kColumnX = -60;
constexpr float kColumnTop = 265;
constexpr float kColumnStep = 100;
// The top row's right end keeps its captions left of the column.
constexpr float kTopRightStep = 100;
constexpr float kTopRightLast = -160;

struct ActionButton {
  const char* name;
  const char* sprite;
  PictureSymbol symbol;
  const char* caption;
  // ClickPlayerAni's action number, or, for the random button, ClickRandomActionButton's count.
  const char* parameter;
  bool random;
};

// One button per big action; the random button cycles through the plays 11 to 15.
constexpr std::array<ActionButton, 5> kGroup1{
    {{"Action1", "hand_wave", PictureSymbol::Hand, "Wave", "1", false},
     {"Action2", "dance", PictureSymbol::Dance, "Dance", "2", false},
     {"Action3", "jump", PictureSymbol::Jump, "Jump", "3", false},
     {"Action4", "music", PictureSymbol::Music, "Music", "4", false},
     {"Action5", "wink", PictureSymbol::Wink, "Wink", "5", false}}};
constexpr std::array<ActionButton, 4> kGroup2{
    {{"Action6", "spin", PictureSymbol::Spin, "Spin", "6", false},
     {"Action7", "car", PictureSymbol::Car, "Car ride", "7", false},
     {"Action8", "sleep", PictureSymbol::Moon, "Nap", "8", false},
     {"RandomAction", "dice", PictureSymbol::Dice, "Surprise", "5", true}}};

// The turn a group button makes while the groups swap: two full turns in the 3 s the menu gives it.
std::shared_ptr<const platform::AnimatorController> ButtonTurnController() {
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    platform::AnimatorControllerDesc d;
    d.defaultState = "turn";
    platform::AnimatorState turn{.name = "turn", .length = 3.0f, .pose = platform::PoseFamily::Turn};
    for (int k = 0; k <= 8; ++k)
      turn.rotationKeys.push_back({static_cast<float>(k) * 0.375f, {0, 0, static_cast<float>(k) * 90.0f}});
    d.states.push_back(std::move(turn));
    return platform::AnimatorController::Make(std::move(d));
  }();
  return controller;
}

template <std::size_t N>
void AddGroup(platform::Scene& scene, GameObject& panel, GameObject& menuObject,
              const std::array<ActionButton, N>& buttons, bool shown,
              std::vector<platform::Ref<platform::Animator>>& group) {
  for (std::size_t i = 0; i < N; ++i) {
    const ActionButton& b = buttons[i];
    platform::UIButton& tile = AddTile(
        scene, panel, b.name, b.sprite, b.caption, kRight,
        {kColumnX, kColumnTop - static_cast<float>(i) * kColumnStep}, kTile,
        Call(menuObject, b.random ? "ClickRandomActionButton" : "ClickPlayerAni", b.parameter), b.symbol);
    auto* animator = tile.gameObject().AddComponent<platform::Animator>();
    animator->SetController(ButtonTurnController());
    animator->SetEnabled(false);
    group.push_back(animator);
    tile.gameObject().SetActive(shown);
  }
}

}  // namespace

void BuildHouseMenu(platform::Scene& scene, GameObject& root, PetController& pet) {
  GameObject& menuObject = scene.CreateGameObject("UIOutDoor", &root.transform());
  auto* menu = menuObject.AddComponent<HouseMenu>();
  menu->playerSet = &pet;

  GameObject& mainObject = scene.CreateGameObject("MainPanel", &root.transform());
  mainObject.AddComponent<platform::UIPanel>()->rect.SetStretch();
  menu->MainPanel = &mainObject;

  // Along the bottom, beside the pet and above the banner.
  AddTile(scene, mainObject, "GamesButton", "games_play", "Mini-games", kBottomLeft, {200, 120}, kTile,
          Call(menuObject, "SmallGames"), PictureSymbol::Play);
  AddTile(scene, mainObject, "StoreButton", "store_coin", "Store", kBottomLeft, {310, 120}, kTile,
          Call(menuObject, "StoreScene"), PictureSymbol::Coin);
  AddTile(scene, mainObject, "OutDoorButton", "outdoor_sun", "Yard", kBottomLeft, {420, 120}, kTile,
          Call(menuObject, "OutDoorScene"), PictureSymbol::Sun);
  AddTile(scene, mainObject, "MoreAppButton", "more_apps", "More apps", kBottomRight, {-420, 120}, kTile,
          Call(menuObject, "ShowMoreApp"), PictureSymbol::More);
  AddTile(scene, mainObject, "MoreFullButton", "featured_star", kPromoPagerTitle, kBottomRight, {-310, 120},
          kTile, Call(menuObject, "ShowMoreFullApp"), PictureSymbol::Star);

  // Along the top.
  GameObject& shotObject = scene.CreateGameObject("ScreenShot", &root.transform());
  auto* shot = shotObject.AddComponent<ScreenshotPanel>();
  AddTile(scene, mainObject, "ScreenShotButton", "camera", "Photo", kTopLeft, {70, -60}, kTile,
          Call(shotObject, "CaptureRenderTexture"), PictureSymbol::Camera);
  platform::UIButton& settings = AddTile(scene, mainObject, "SettingsButton", "settings", "Settings",
                                         kTopLeft, {180, -60}, kTile, {}, PictureSymbol::Settings);
  settings.onClick.push_back([&engine = scene.engine()] { shell::SettingsPanel::Open(engine); });
  // Help and the swap button also count towards the menu's every-third ad.
  platform::UIButton& help = AddTile(scene, mainObject, "HelpButton", "help", "Help", kTopRight,
                                     {kTopRightLast - 2 * kTopRightStep, -60}, kTile,
                                     Call(menuObject, "HelpButtonClick"), PictureSymbol::Help);
  help.onClick.push_back([m = platform::Ref<HouseMenu>(menu)] {
    if (HouseMenu* live = m.get()) live->ShowAds();
  });
  AddTile(scene, mainObject, "RateButton", "rate_heart", "Rate", kTopRight,
          {kTopRightLast - kTopRightStep, -60}, kTile, Call(menuObject, "ShowRatePanel"),
          PictureSymbol::Heart);
  AddTile(scene, mainObject, "ExitButton", "exit", "Quit", kTopRight, {kTopRightLast, -60}, kTile,
          Call(menuObject, "ShowExitPanel"), PictureSymbol::Close);

  // The action column and its swap button.
  AddGroup(scene, mainObject, menuObject, kGroup1, true, menu->ButtonGroup1);
  AddGroup(scene, mainObject, menuObject, kGroup2, false, menu->ButtonGroup2);
  platform::UIButton& swap =
      AddTile(scene, mainObject, "ChangeButton", HouseMenu::kChangeSprite, "Swap", kBottomRight, {-60, 120},
              kTile, Call(menuObject, "ChangeButtons"), PictureSymbol::Swap);
  swap.onClick.push_back([m = platform::Ref<HouseMenu>(menu)] {
    if (HouseMenu* live = m.get()) live->ShowAds();
  });
  menu->changeButtonSprite = swap.GetComponent<platform::UISprite>();

  BuildMoreAppPanels(scene, root, *menu);
  menu->MoreFullPanel = &BuildPromoPager(scene, root);
  BuildRateExitAndHelpPanels(scene, root, *menu);
  BuildScreenShotPanel(scene, root, *shot, pet);
  menu->ScreenShot = shot;
}

void LinkHouseMenu() {
  PetLinks::resetCameraAnim = [] {
    if (HouseMenu* menu = HouseMenu::instance.get()) menu->ResetCameraAnim();
  };
}

}  // namespace scenes
