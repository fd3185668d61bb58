// Furnishing the living room with the model kit.
#include "house/living_room_look.h"

#include <string_view>

#include "models/furniture.h"
#include "models/grow_in.h"
#include "models/model_kit.h"
#include "models/palette.h"
#include "models/room_shell.h"
#include "models/toys.h"
#include "models/wall_pieces.h"

namespace scenes {

using platform::GameObject;
using platform::Vec3;
using namespace models;
using namespace models::palette;

namespace {

// An empty object where a model stands.
GameObject& Anchor(platform::Scene& scene, const char* name, Vec3 position) {
  GameObject& go = scene.CreateGameObject(name);
  // The object has no parent, so this local position is also its place in the world.
  go.transform().SetLocalPosition(position);
  return go;
}

}  // namespace

platform::Color LivingRoomClearColor() {
  // The same colour as the shell's wall paint below; change the two together or gaps will show
  // against the walls.
  return kWall;
}

void FurnishLivingRoom(platform::Scene& scene, float backWall, float shelfTop) {
  RoomShell(scene, RoomShellLayout{
                       .back = backWall, .floor = Paint{kFloor, "wood"}, .walls = Paint{kWall, "wallpaper"}});
  Window(scene, Anchor(scene, "WindowSpot", {-2.7f, 2.55f, backWall}).transform(), {1.7f, 1.25f});
  WallShelf(scene, Anchor(scene, "ShelfSpot", {-0.2f, shelfTop, backWall}).transform(), 7.2f, "Shelf");
  Rug(scene, Anchor(scene, "RugSpot", {0, 0, 0.4f}).transform(), {3.4f, 2.0f});
  // Smaller z is nearer the camera, so subtracting brings the sofa forward: with the back wall at
  // 3 its anchor stands at 2.45.
  Sofa(scene, Anchor(scene, "SofaSpot", {-2.3f, 0, backWall - 0.55f}).transform());
}

GameObject& LivingRoomPlant(platform::Scene& scene, float backWall) {
  GameObject& plant =
      PottedPlant(scene, Anchor(scene, "PlantSpot", {-4.1f, 0, backWall - 0.7f}).transform(), "Plant");
  // GrowIn goes on the returned model, the object callers hide and show, and not on the anchor
  // that only places it.
  plant.AddComponent<GrowIn>();
  return plant;
}

GameObject& LivingRoomLamp(platform::Scene& scene, float backWall) {
  GameObject& lamp =
      FloorLamp(scene, Anchor(scene, "LampSpot", {3.6f, 0, backWall - 0.7f}).transform(), "Lamp");
  lamp.AddComponent<GrowIn>();
  return lamp;
}

void DressItem(platform::Scene& scene, GameObject& item, Vec3 size) {
  // The model hangs on a child, so its offset leaves the item's own transform and collider where
  // they are.
  GameObject& foot = scene.CreateGameObject("Look", &item.transform());
  // A wall socket hangs by its back; everything else stands on the shelf.
  const std::string_view name = item.name;
  // Handled first with its own return, because the foot offset below would pull the socket down
  // from its place on the wall.
  if (name == "Socket") {
    // Half the depth towards +Z reaches the back face of the box: a depth of 0.2 gives an offset
    // of 0.1.
    foot.transform().SetLocalPosition({0, 0, size.z / 2});
    WallSocket(scene, foot.transform());
    return;
  }
  // The box is centred on the item, so its foot lies half the height below: a height of 0.8 puts
  // the model at -0.4. A name that matches none of the tests below leaves "Look" empty.
  foot.transform().SetLocalPosition({0, -size.y / 2, 0});
  if (name == "ItemCar") ToyCar(scene, foot.transform());
  if (name == "Box002") GiftBox(scene, foot.transform());
  if (name == "Action3") Trampoline(scene, foot.transform());
  if (name == "Radio") Radio(scene, foot.transform());
}

void DressGamesSign(platform::Scene& scene, GameObject& sign, platform::Vec2 size) {
  GameObject& back = scene.CreateGameObject("Look", &sign.transform());
  // Slightly towards +Z, so the poster sits just behind the sign's own plane.
  back.transform().SetLocalPosition({0, 0, 0.03f});
  GamesPoster(scene, back.transform(), size, "Games");
}

}  // namespace scenes
