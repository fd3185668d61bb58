// The living room. Everything the player taps sits where a ray from the main camera reaches it: the pet in
// front, the floor below it, and the items and the sign on the back wall above the camera's height, so
// their rays pass over the floor (which is tested before the items).
#include "house/game_scene.h"

#include "house/house_config.h"
#include "house/house_menu_layout.h"
#include "house/living_room_decor.h"
#include "house/living_room_look.h"
#include "house/room_belongings.h"
#include "house/room_controls.h"
#include "house/room_kit.h"
#include "house/room_props.h"
#include "pet/look/pet_animator.h"
#include "pet/pet_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/focusable.h"
#include "shell/first_run_hint.h"
#include "shell/house_menu.h"
#include "shell/settings_panel.h"
#include "shell/widgets/menu_widgets.h"

namespace scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;

// The floor: 16 x 5 units around the pet, and the walkable area on it.
constexpr float kFloorMinX = -8, kFloorMaxX = 8, kFloorMinZ = -2, kFloorMaxZ = 3;
constexpr float kShelfTop = 1.19f;
constexpr platform::Vec2 kSignSize{1.1f, 0.85f};

const CameraPose kCameraPlace{{0, 1.0f, -3.5f}, {0, 0, 0}};
const CameraPose kCameraOpening{{0, 2.6f, -7.5f}, {14, 0, 0}};

// A tappable room item: a box collider of `size` on the "Item" layer, with the model it stands for.
GameObject& Item(platform::Scene& scene, const char* name, Vec3 position, Vec3 size) {
  GameObject& go = scene.CreateGameObject(name);
  go.layer = platform::Layers::NameToLayer("Item");
  go.transform().SetPosition(position);
  go.AddComponent<platform::BoxCollider>()->size = size;
  go.AddComponent<platform::Focusable>()->worldSize = {size.x, size.y};
  DressItem(scene, go, size);
  return go;
}

void BuildRoom(platform::Scene& scene) {
  // The tappable floor; the boards the player sees are the furnishing's.
  GameObject& floor = scene.CreateGameObject("Floor");
  floor.transform().SetLocalPosition({0, 0, (kFloorMinZ + kFloorMaxZ) / 2});
  floor.transform().SetLocalScale({(kFloorMaxX - kFloorMinX) / 10, 1, (kFloorMaxZ - kFloorMinZ) / 10});
  floor.layer = platform::Layers::NameToLayer("MoveLand");
  floor.AddComponent<platform::PlaneCollider>();
  FurnishLivingRoom(scene, kFloorMaxZ, kShelfTop);

  scene.engine().System<platform::NavMeshWorld>().SetAreas(
      {platform::NavArea{kFloorMinX, kFloorMaxX, kFloorMinZ, kFloorMaxZ, 0}});
}

void BuildItems(platform::Scene& scene, const HouseConfig& config) {
  Item(scene, "ItemCar", {-3.0f, 1.35f, 2.5f}, {0.6f, 0.3f, 0.35f});
  Item(scene, "Box002", {-2.1f, 1.4f, 2.5f}, {0.4f, 0.4f, 0.4f});
  Item(scene, "Action3", {1.4f, 1.3f, 2.5f}, {0.5f, 0.2f, 0.5f});
  Item(scene, "Radio", {2.3f, 1.4f, 2.5f}, {0.6f, 0.4f, 0.3f});
  Item(scene, "Socket", {3.3f, 0.9f, 2.95f}, {0.3f, 0.3f, 0.1f});

  // The ball bounces off its spot on the shelf.
  GameObject& spot = scene.CreateGameObject("BallSpot");
  spot.transform().SetPosition({-1.3f, 1.34f, 2.4f});
  GameObject& ball = room_kit::Shape(scene, "Ball", PrimitiveType::Sphere, {0, 0, 0}, {0.3f, 0.3f, 0.3f},
                                     Color(0.95f, 0.75f, 0.1f), &spot.transform());
  ball.GetComponent<platform::MeshRenderer>()->material().SetFloat("_Glossiness", 0.8f);
  ball.layer = platform::Layers::NameToLayer("Item");
  ball.AddComponent<platform::SphereCollider>();
  ball.AddComponent<platform::Focusable>()->worldSize = {0.3f, 0.3f};
  ball.AddComponent<platform::Animator>()->SetController(BallAnimatorController());

  // The sign is a poster on the back wall, up and to the right where the pet never stands in front of it.
  // Its picture names which promoted app a tap opens; the poster is what the player sees.
  GameObject& sign = scene.CreateGameObject("SmallGame");
  sign.layer = platform::Layers::NameToLayer("ItemGame");
  sign.transform().SetPosition({2.9f, 2.5f, kFloorMaxZ - 0.05f});
  auto* picture = sign.AddComponent<platform::SpriteRenderer>();
  picture->sprite.name = config.smallGameSprite;
  picture->sprite.symbol = config.smallGameSymbol;
  picture->drawSize = kSignSize;
  picture->SetEnabled(false);
  sign.AddComponent<platform::BoxCollider>()->size = {kSignSize.x, kSignSize.y, 0.05f};
  sign.AddComponent<platform::Focusable>()->worldSize = kSignSize;
  DressGamesSign(scene, sign, kSignSize);
}

// The UI roots and the settings panel's key; returns the toolkit's root.
GameObject& BuildUi(platform::Scene& scene) {
  GameObject& root = room_kit::Ui(scene);
  scene.CreateGameObject("Settings").AddComponent<shell::SettingsKey>();
  return root;
}

// The placed decorations, and the menu's "Decorate" tile, between the yard's and the promoted apps', with its
// panel.
void BuildDecorating(platform::Scene& scene, GameObject& uiRoot) {
  BuildLivingRoomDecor(scene, kFloorMaxZ);
  GameObject& panel = BuildItemPanel(scene, uiRoot, PetItemKind::Decoration);
  if (GameObject* menu = scene.Find("MainPanel")) {
    OpensOnClick(menu_widgets::AddTile(scene, *menu, "Decorate", "decor_star", "Decorate", {0, 0}, {530, 120},
                                       72, {}, platform::PictureSymbol::Star),
                 panel);
  }
  if (GameObject* menuObject = scene.Find("UIOutDoor")) {
    if (auto* menu = menuObject->GetComponent<HouseMenu>()) menu->roomPanels.emplace_back(panel);
  }
}

}  // namespace

void BuildGameScene(platform::Scene& scene) {
  const HouseConfig& config = DefaultHouseConfig();
  room_kit::Camera(scene, kCameraPlace, kCameraOpening, LivingRoomClearColor());
  BuildRoom(scene);
  BuildItems(scene, config);
  GameObject& uiRoot = BuildUi(scene);

  // Hidden while the camera swings in, so they do not cross its path.
  GameObject& plant = LivingRoomPlant(scene, kFloorMaxZ);
  GameObject& lamp = LivingRoomLamp(scene, kFloorMaxZ);

  room_kit::ClickCircle(scene, {.rate = 60, .speed = 0.6f, .size = 0.12f, .color = Color(1.0f, 0.9f, 0.3f)});

  PetController& pet = room_kit::Pet(scene, PetController::SceneType::LivingRoom, {0, 0, 0});
  pet.objItem = {&plant, &lamp};
  if (platform::Animator* animator = pet.GetComponent<platform::Animator>()) {
    shell::FirstRunHint::Add(scene, uiRoot, *animator);
  }
  BuildHouseMenu(scene, uiRoot, pet);
  BuildDecorating(scene, uiRoot);
  BuildRoomControls(scene, {-2.4f, 2.4f, -0.5f, 2.4f}, kGameSceneName);
  BuildLivingRoomProps(scene, pet);
}

}  // namespace scenes
