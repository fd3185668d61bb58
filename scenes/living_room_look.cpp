// Furnishing the living room with the model kit.
#include "scenes/living_room_look.h"

#include <string_view>

#include "platform/render/mesh_renderer.h"
#include "scenes/models/furniture.h"
#include "scenes/models/grow_in.h"
#include "scenes/models/model_kit.h"
#include "scenes/models/palette.h"
#include "scenes/models/toys.h"
#include "scenes/models/wall_pieces.h"

namespace scenes {

using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;
namespace kit = platform::mesh_kit;
using namespace models;
using namespace models::palette;

namespace {

// Builds the room's shell and stands the furniture in it, measured from the back wall the caller
// gives. FurnishLivingRoom puts up the shell, then hangs each model on an empty anchor object, and
// returns the plant and the lamp. DressItem and DressGamesSign work separately, adding a "Look"
// child to objects that exist already. The room is centred on x = 0 with its floor at y = 0, and
// its front is left open at z = -9.
constexpr float kHalfWidth = 8, kFront = -9, kHeight = 5;

// Models are built under the returned object, so a piece is moved by changing its spot. The yaw is
// in degrees, and each call here leaves it at 0.
GameObject& Anchor(platform::Scene& scene, const char* name, Vec3 position, float yaw = 0) {
  GameObject& go = scene.CreateGameObject(name);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles({0, yaw, 0});
  return go;
}

// Needs backWall greater than kFront, or the depth is not positive. With a back wall at z = 3 the
// depth is 12 and the floor's centre is at z = -3. A plane is 10 units wide at scale 1, hence the
// division by 10; a quad is 1 unit, so its scale is its size.
void Shell(platform::Scene& scene, float backWall) {
  const float depth = backWall - kFront;
  ModelBuilder room(scene, nullptr, "Room");
  room.Shape("Floorboards", PrimitiveType::Plane,
             Paint{kFloor, "wood", {2 * kHalfWidth / 2.4f, depth / 2.4f}, 0.15f},
             {0, 0, (backWall + kFront) / 2}, {2 * kHalfWidth / 10, 1, depth / 10});
  // Quads face -Z; the back wall faces the room as it is, the side walls turn to face the middle.
  const Paint paper{kWall, "wallpaper", {2 * kHalfWidth / 1.2f, kHeight / 1.2f}};
  room.Shape("BackWall", PrimitiveType::Quad, paper, {0, kHeight / 2, backWall},
             {2 * kHalfWidth + 2, kHeight, 1});
  const Paint sidePaper{kWall, "wallpaper", {depth / 1.2f, kHeight / 1.2f}};
  room.Shape("WallLeft", PrimitiveType::Quad, sidePaper, {-kHalfWidth, kHeight / 2, (backWall + kFront) / 2},
             {depth, kHeight, 1}, {0, -90, 0});
  room.Shape("WallRight", PrimitiveType::Quad, sidePaper, {kHalfWidth, kHeight / 2, (backWall + kFront) / 2},
             {depth, kHeight, 1}, {0, 90, 0});
  // A plane faces up, so it is turned over to be seen from inside the room.
  room.Shape("Ceiling", PrimitiveType::Plane, Paint{kWhitePaint}, {0, kHeight, (backWall + kFront) / 2},
             {2 * kHalfWidth / 10, 1, depth / 10}, {180, 0, 0});
  const Paint skirting{kWhitePaint, nullptr, {1, 1}, 0.3f};
  room.Part("Skirting", kit::RoundedBox({2 * kHalfWidth, 0.14f, 0.05f}, 0.015f), skirting,
            {0, 0.07f, backWall - 0.025f});
}

}  // namespace

// Shares the wallpaper's base colour, so whatever the walls leave uncovered blends in with them.
platform::Color LivingRoomClearColor() {
  return kWall;
}

LivingRoomProps FurnishLivingRoom(platform::Scene& scene, float backWall, float shelfTop) {
  Shell(scene, backWall);
  Window(scene, Anchor(scene, "WindowSpot", {-2.7f, 2.55f, backWall}).transform(), {1.7f, 1.25f});
  WallShelf(scene, Anchor(scene, "ShelfSpot", {-0.2f, shelfTop, backWall}).transform(), 7.2f, "Shelf");
  Rug(scene, Anchor(scene, "RugSpot", {0, 0, 0.4f}).transform(), {3.4f, 2.0f});
  Sofa(scene, Anchor(scene, "SofaSpot", {-2.3f, 0, backWall - 0.55f}).transform());
  GameObject& plant =
      PottedPlant(scene, Anchor(scene, "PlantSpot", {-4.1f, 0, backWall - 0.7f}).transform(), "Plant");
  GameObject& lamp =
      FloorLamp(scene, Anchor(scene, "LampSpot", {4.0f, 0, backWall - 0.7f}).transform(), "Lamp");
  plant.AddComponent<GrowIn>();
  lamp.AddComponent<GrowIn>();
  return {plant, lamp};
}

// Expects the item's origin at the centre of a box of the given size: with a height of 0.8 the
// look starts at y = -0.4. A name that matches none of the cases gets an empty "Look" child.
void DressItem(platform::Scene& scene, GameObject& item, Vec3 size) {
  GameObject& foot = scene.CreateGameObject("Look", &item.transform());
  // A wall socket hangs by its back; everything else stands on the shelf.
  const std::string_view name = item.name;
  if (name == "Socket") {
    foot.transform().SetLocalPosition({0, 0, size.z / 2});
    WallSocket(scene, foot.transform());
    return;
  }
  foot.transform().SetLocalPosition({0, -size.y / 2, 0});
  if (name == "ItemCar") ToyCar(scene, foot.transform());
  if (name == "Box002") GiftBox(scene, foot.transform());
  if (name == "Action3") Trampoline(scene, foot.transform());
  if (name == "Radio") Radio(scene, foot.transform());
}

void DressGamesSign(platform::Scene& scene, GameObject& sign, platform::Vec2 size) {
  GameObject& back = scene.CreateGameObject("Look", &sign.transform());
  // Sets the poster slightly back along the sign's own Z, so the two don't share a plane.
  back.transform().SetLocalPosition({0, 0, 0.03f});
  GamesPoster(scene, back.transform(), size, "Games");
}

}  // namespace scenes
