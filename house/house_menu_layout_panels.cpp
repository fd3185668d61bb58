// The house menu's panels: the promoted-apps list with its download confirmation, rate and share, leaving,
// help, and the screenshot panel. Each starts hidden.
#include <array>

#include "house/house_menu_layout.h"
#include "pet/pet_controller.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"
#include "shell/house_menu.h"
#include "shell/mini_game_titles.h"
#include "shell/scene_names.h"
#include "shell/screenshot_panel.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/menu_widgets.h"

namespace scenes {
namespace {

using hub_widgets::Caption;
using hub_widgets::kInk;
using menu_widgets::AddChoiceColumn;
using menu_widgets::AddChoices;
using menu_widgets::AddDialog;
using platform::Color;
using platform::GameObject;
using platform::PictureSymbol;
using platform::Vec2;

// The promoted apps are the mini-games on their own, so each goes by the name the hub gives it.
struct PromotedApp {
  const char* package;
  const char* icon;
  PictureSymbol symbol;
  const char* scene;
};

constexpr std::array<PromotedApp, 6> kMoreApps{
    {{"com.pompom.hopway", "app_hop", PictureSymbol::Hop, SceneNames::kGameHop},
     {"com.pompom.veerway", "app_veer", PictureSymbol::Turn, SceneNames::kGameVeer},
     {"com.pompom.drawline", "app_draw", PictureSymbol::Lines, SceneNames::kGameDrawLineMenu},
     {"com.pompom.bricks", "app_bricks", PictureSymbol::Bricks, SceneNames::kGameBreakOut},
     {"com.pompom.jumper", "app_jumper", PictureSymbol::Jumper, SceneNames::kGameJump},
     {"com.pompom.quiz", "app_quiz", PictureSymbol::Quiz, SceneNames::kGameMath}}};

GameObject& Panel(GameObject& window) {
  return window.transform().parent()->gameObject();
}

}  // namespace

void BuildMoreAppPanels(platform::Scene& scene, GameObject& root, HouseMenu& menu) {
  GameObject& menuObject = menu.gameObject();
  GameObject& window = AddDialog(scene, root, "MoreAppPanel", "More apps", {820, 520}, 10);
  // Two rows of three: an icon and its name, clear of the title above and the Close button below; a tap
  // asks whether to download it.
  for (std::size_t i = 0; i < kMoreApps.size(); ++i) {
    const PromotedApp& app = kMoreApps[i];
    const Vec2 at(-260 + 260 * static_cast<float>(i % 3), 90 - 180 * static_cast<float>(i / 3));
    GameObject& entry = scene.CreateGameObject(std::string("MoreApp_") + app.icon, &window.transform());
    auto* icon = entry.AddComponent<platform::UISprite>();
    icon->rect.SetAnchored({0.5f, 0.5f}, {110, 110}, at);
    icon->spriteName = app.icon;
    icon->symbol = app.symbol;
    icon->depth = 2;
    auto* button = entry.AddComponent<platform::UIButton>();
    button->onClick.push_back([m = platform::Ref<HouseMenu>(&menu), app] {
      HouseMenu* live = m.get();
      if (!live) return;
      live->ClickMoreApp(app.package, app.icon);
      // The menu shows the icon by its name; its symbol comes with it.
      if (platform::UISprite* shown = live->downloadIcon.get()) shown->symbol = app.symbol;
    });
    Caption(scene, window, std::string(app.icon) + " Name", MiniGameTitleOf(app.scene), at - Vec2(0, 75),
            {240, 30}, 20, kInk, 4);
  }
  AddChoices(scene, window, menuObject, -225, {200, 56}, {{"CloseMoreApp", "Close", "CloseMoreApp"}});
  menu.MoreAppPanel = &Panel(window);

  // The confirmation sits over the list, inside its panel, so closing the list closes it too.
  GameObject& confirm =
      AddDialog(scene, Panel(window), "DownloadInfoPanel", "Download this app?", {520, 380}, 12);
  GameObject& iconObject = scene.CreateGameObject("DownloadIcon", &confirm.transform());
  auto* icon = iconObject.AddComponent<platform::UISprite>();
  icon->rect.SetAnchored({0.5f, 0.5f}, {120, 120}, {0, 20});
  icon->depth = 2;
  menu.downloadIcon = icon;
  AddChoices(scene, confirm, menuObject, -130, {200, 60},
             {{"SureDownload", "Get it", "SureDownload"}, {"CancelDownLoad", "Not now", "CancelDownLoad"}});
  menu.DownloadInfoPanel = &Panel(confirm);
  menu.DownloadInfoPanel->SetActive(false);
  menu.MoreAppPanel->SetActive(false);
}

void BuildRateExitAndHelpPanels(platform::Scene& scene, GameObject& root, HouseMenu& menu) {
  GameObject& menuObject = menu.gameObject();

  GameObject& rate = AddDialog(scene, root, "RatePanel", "Enjoying Pompom?", {620, 360}, 10);
  Caption(scene, rate, "RateText", "Rate it in the store, or share it with a friend.", {0, 40}, {540, 60}, 22,
          kInk, 4);
  AddChoices(scene, rate, menuObject, -80, {160, 60},
             {{"RateStore", "Rate", "Rate"},
              {"ShareApp", "Share", "Share"},
              {"CloseRate", "Later", "CloseRatePanel"}});
  menu.RatePanel = &Panel(rate);
  menu.RatePanel->SetActive(false);

  GameObject& exit = AddDialog(scene, root, "ExitPanel", "Leave Pompom?", {560, 320}, 14);
  Caption(scene, exit, "ExitText", "Your pet will wait for you.", {0, 30}, {500, 50}, 22, kInk, 4);
  AddChoices(scene, exit, menuObject, -80, {190, 60},
             {{"ExitYes", "Quit", "Exit"}, {"ExitNo", "Stay", "HideExitPanel"}});
  menu.ExitPanel = &Panel(exit);
  menu.ExitPanel->SetActive(false);

  GameObject& info = AddDialog(scene, root, "InfoPanel", "How to play", {860, 500}, 10);
  Caption(scene, info, "InfoText",
          "Touch the pet's head, belly and feet, or swipe across them.\n"
          "Tap the head or belly quickly many times for a surprise.\n"
          "Talk to it: it listens and repeats you in its own voice.\n"
          "The buttons on the right ask for tricks; Swap shows the others.\n"
          "Play mini-games for coins, visit the store and the yard.",
          {0, 10}, {800, 300}, 22, kInk, 4);
  AddChoices(scene, info, menuObject, -195, {200, 56}, {{"CloseInfo", "Got it", "HideInfoPanel"}});
  menu.InfoPanel = &Panel(info);
  menu.InfoPanel->SetActive(false);
}

void BuildScreenShotPanel(platform::Scene& scene, GameObject& root, ScreenshotPanel& shot,
                          PetController& pet) {
  GameObject& shotObject = shot.gameObject();
  // The buttons stand in a column beside the photo, high enough that the notices of a save or a share,
  // which rise from the bottom of the window, never cover them.
  GameObject& window = AddDialog(scene, root, "ScreenShotPanel", "Your photo", {1020, 500}, 20);
  GameObject& pictureObject = scene.CreateGameObject("TextureShot", &window.transform());
  auto* picture = pictureObject.AddComponent<platform::UITexture>();
  picture->rect.SetAnchored({0.5f, 0.5f}, {640, 360}, {-160, -20});
  picture->depth = 2;
  AddChoiceColumn(scene, window, shotObject, 350, {180, 60},
                  {{"SaveShot", "Save", "SaveScreenShot"},
                   {"ShareShot", "Share", "ShareTexture"},
                   {"CloseShot", "Close", "CloseScreenShot"}});
  shot.ScreenShotPanel = &Panel(window);
  shot.TextureShot = picture;
  shot.PlayerSet = &pet;
  // Pictures are named after the game rather than after the data folder, and without the camera's object
  // name, which means nothing to the player.
  shot.customName = "Pompom";
  shot.includeCamName = false;
  shot.ScreenShotPanel->SetActive(false);
}

}  // namespace scenes
