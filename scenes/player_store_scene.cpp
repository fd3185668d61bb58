// The store: two shelves of four wares against the back wall, a card under each ware, the message line at
// the bottom, and a button (and the back key) back to the house.
#include "scenes/player_store_scene.h"

#include <algorithm>
#include <string>

#include "house/item_models.h"
#include "models/furniture.h"
#include "models/palette.h"
#include "models/room_shell.h"
#include "pet/pet_items.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "scenes/store/store_clerk.h"
#include "shell/scene_names.h"
#include "shell/widgets/back_key.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"
#include "shell/widgets/status_widgets.h"

namespace scenes {
namespace {

using hub_widgets::Caption;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// The camera looks along +Z from kCameraZ at the wares, which stand at depth kWareZ: a reference pixel
// there is 1 / kPixelsPerUnit world units.
constexpr float kCameraZ = -10;
constexpr float kFieldOfView = 50;
constexpr float kWareZ = 0.3f;
constexpr float kWallZ = 0.6f;
const float kPixelsPerUnit =
    360.0f / ((kWareZ - kCameraZ) * std::tan(kFieldOfView / 2 * platform::kPi / 180));

// The cards' grid, in reference pixels from the screen's centre: four columns, two rows; a ware's picture
// stands above its card.
constexpr float kColumns[] = {-465, -155, 155, 465};
constexpr float kCardRows[] = {40, -215};
constexpr float kPictureAbove = 130;
constexpr Vec2 kCard{290, 130};
// A picture is at most this tall or wide on screen.
constexpr float kPictureSize = 100;

const Color kInk = hub_widgets::kInk;

Vec3 WorldAt(Vec2 screenOffset) {
  return {screenOffset.x / kPixelsPerUnit, screenOffset.y / kPixelsPerUnit, kWareZ};
}

void BuildShop(platform::Scene& scene) {
  GameObject& camera = shell_ui::AddMainCamera(scene, models::palette::kWall);
  camera.transform().SetPosition({0, 0, kCameraZ});
  camera.GetComponent<platform::Camera>()->fieldOfView = kFieldOfView;
  // The room stands on a floor below the bottom of the picture.
  GameObject& room = models::RoomShell(
      scene, models::RoomShellLayout{.halfWidth = 10,
                                     .front = -12,
                                     .back = kWallZ,
                                     .height = 12,
                                     .floor = models::Paint{models::palette::kFloor, "wood"},
                                     .walls = models::Paint{Color(0.95f, 0.86f, 0.74f), "wallpaper"}});
  room.transform().SetPosition({0, -6, 0});
  for (float row : kCardRows) {
    GameObject& spot = scene.CreateGameObject("ShelfSpot");
    const Vec3 foot = WorldAt({0, row + kPictureAbove - kPictureSize / 2 - 8});
    spot.transform().SetPosition({foot.x, foot.y, kWallZ});
    models::WallShelf(scene, spot.transform(), 16.5f, "Shelf");
  }
}

// The ware on the shelf: its model scaled to the picture size, standing on the shelf above its card.
void Ware(platform::Scene& scene, const PetItem& item, Vec2 card) {
  const Vec2 picture{card.x, card.y + kPictureAbove};
  GameObject& display = scene.CreateGameObject(std::string("Ware") + item.name);
  display.transform().SetPosition(WorldAt({picture.x, picture.y - kPictureSize / 2}));
  const float scale = std::min(3.2f, kPictureSize / kPixelsPerUnit / ItemModelSpan(item));
  display.transform().SetLocalScale({scale, scale, scale});
  // Turned a little, so its top and one side show; a rug is stood up to show its face.
  display.transform().SetLocalEulerAngles(item.name == std::string_view("RugStar") ? Vec3(-70, 0, 0)
                                                                                   : Vec3(10, -20, 0));
  ItemModel(scene, item, display.transform());
}

void Card(platform::Scene& scene, GameObject& root, StoreClerk& clerk, const PetItem& item, Vec2 at) {
  const std::string name = item.name;
  platform::UISprite& card =
      hub_widgets::Tile(scene, root, name + "Card", "", at, kCard, Color(1, 0.98f, 0.92f, 0.9f), 1);
  GameObject& c = card.gameObject();
  platform::UILabel& title = Caption(scene, c, name + "Name", item.title, {-45, 40}, {180, 34}, 22, kInk, 2);
  title.alignment = platform::TextAlignment::MiddleLeft;
  platform::UILabel& price = Caption(scene, c, name + "Price", "\u25CF " + std::to_string(item.price),
                                     {85, 40}, {100, 34}, 26, Color(0.6f, 0.42f, 0.05f, 1), 2);
  price.alignment = platform::TextAlignment::MiddleRight;
  Caption(scene, c, name + "Use", item.use, {0, 7}, {270, 26}, 18, Color(0.35f, 0.3f, 0.25f, 1), 2);
  platform::UILabel& have =
      Caption(scene, c, name + "Have", "", {-60, -40}, {150, 30}, 17, Color(0.2f, 0.45f, 0.2f, 1), 2);
  clerk.owned.emplace_back(&item, platform::Ref<platform::UILabel>(have));
  hub_widgets::Button(scene, c, "Buy_" + name, "", "Buy", "", {78, -40}, {120, 40},
                      Color(0.98f, 0.75f, 0.3f, 1), 2, hub_widgets::Call(clerk.gameObject(), "Buy", name));
}

}  // namespace

void BuildPlayerStoreScene(platform::Scene& scene) {
  BuildShop(scene);
  GameObject& root = shell_ui::AddToolkitRoot(scene);
  auto* clerk = scene.CreateGameObject("StoreClerk").AddComponent<StoreClerk>();
  int i = 0;
  for (const PetItem& item : PetItems()) {
    if (i == 8) {
      platform::Log::Error("Store: the shelves hold eight wares; the rest are not shown");
      break;
    }
    const Vec2 at{kColumns[i % 4], kCardRows[i / 4]};
    Ware(scene, item, at);
    Card(scene, root, *clerk, item, at);
    ++i;
  }
  Caption(scene, root, "StoreTitle", "Pompom's Store", {-330, 268}, {360, 50}, 38, kInk, 2);
  platform::UILabel& message =
      Caption(scene, root, "StoreMessage", "Earn coins in the mini-games, spend them here.", {0, -318},
              {1100, 40}, 24, kInk, 2);
  clerk->message = &message;
  status_widgets::AddStatusStrip(scene, root);

  platform::UIButton& back =
      shell_ui::AddButton(scene, root, "BackButton", "\u25C0 House", {-525, 318}, {200, 60}, {});
  back.onClick.push_back([&engine = scene.engine()] { engine.LoadScene(SceneNames::kGameScene); });
  scene.CreateGameObject("BackKey").AddComponent<BackKey>()->scene = SceneNames::kGameScene;
}

}  // namespace scenes
