// The kitchen. The camera looks at the back wall over the pet; the appliances stand along that wall and the
// table to the left, so the pet has the middle of the floor.
#include "house/kitchen_room.h"

#include "house/room_belongings.h"
#include "house/room_kit.h"
#include "house/room_props.h"
#include "house/room_setup.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_mesh.h"
#include "shell/scene_names.h"

namespace scenes {
namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vec3;
using room_kit::Group;
using room_kit::Shape;

// Furnishes the kitchen from plain boxes, cylinders, spheres and quads, and describes the room to
// BuildRoom, which receives Furnish as a function. Each piece of furniture is a group standing on
// the floor at y 0, with its shapes placed relative to it. The camera looks along +Z, so fronts
// lie at negative z, and the appliances are placed back from kBackWall. The walkable floor, the
// drag box and the furniture positions are separate numbers that have to agree.
constexpr float kBackWall = room_kit::kIndoorBackWall;
const Color kWhite{0.95f, 0.95f, 0.93f};
const Color kSteel{0.72f, 0.74f, 0.77f};
const Color kDark{0.18f, 0.18f, 0.2f};
const Color kWood{0.62f, 0.43f, 0.27f};

void BuildFridge(platform::Scene& scene) {
  // The row along the wall is spaced by hand: the worktop ends at x 1.45, the stove covers 1.9 to
  // 3.1 and the fridge 3.35 to 4.45. Widening one means checking its neighbour.
  Transform& fridge = Group(scene, "Fridge", {3.9f, 0, kBackWall - 0.5f});
  // The front face is at z -0.45. Flat details are centred a little beyond it, such as the door
  // gap at -0.455, because surfaces in the same plane would flicker.
  Shape(scene, "Body", PrimitiveType::Box, {0, 1.15f, 0}, {1.1f, 2.3f, 0.9f}, kWhite, &fridge);
  // The freezer door above, the fridge door below, each with its handle.
  Shape(scene, "DoorGap", PrimitiveType::Box, {0, 1.55f, -0.455f}, {1.1f, 0.03f, 0.01f}, kDark, &fridge);
  Shape(scene, "FreezerHandle", PrimitiveType::Box, {-0.42f, 1.85f, -0.5f}, {0.05f, 0.4f, 0.06f}, kSteel,
        &fridge);
  Shape(scene, "DoorHandle", PrimitiveType::Box, {-0.42f, 1.05f, -0.5f}, {0.05f, 0.6f, 0.06f}, kSteel,
        &fridge);
  Shape(scene, "Magnet", PrimitiveType::Sphere, {0.2f, 1.2f, -0.46f}, {0.12f, 0.12f, 0.03f},
        Color(0.9f, 0.3f, 0.3f), &fridge);
}

void BuildStove(platform::Scene& scene) {
  Transform& stove = Group(scene, "Stove", {2.5f, 0, kBackWall - 0.45f});
  Shape(scene, "Body", PrimitiveType::Box, {0, 0.48f, 0}, {1.2f, 0.96f, 0.8f}, kSteel, &stove);
  Shape(scene, "OvenDoor", PrimitiveType::Box, {0, 0.42f, -0.405f}, {1.0f, 0.6f, 0.01f}, kDark, &stove);
  // Centred 0.005 further out than the door, so the window shows in front of it.
  Shape(scene, "OvenWindow", PrimitiveType::Box, {0, 0.42f, -0.41f}, {0.7f, 0.3f, 0.01f},
        Color(0.35f, 0.25f, 0.2f), &stove);
  Shape(scene, "OvenHandle", PrimitiveType::Box, {0, 0.78f, -0.44f}, {0.8f, 0.04f, 0.04f}, kWhite, &stove);
  for (int i = 0; i < 4; ++i) {
    // Odd and even pick the side, the first and second pair pick front or back: 0 is front left, 1
    // front right, 2 back left, 3 back right. The knobs run in one row instead, at x -0.42, -0.14,
    // 0.14 and 0.42.
    const float x = i % 2 == 0 ? -0.28f : 0.28f;
    const float z = i < 2 ? -0.18f : 0.18f;
    Shape(scene, "Burner", PrimitiveType::Cylinder, {x, 0.97f, z}, {0.34f, 0.02f, 0.34f}, kDark, &stove);
    Shape(scene, "Knob", PrimitiveType::Cylinder, {-0.42f + 0.28f * i, 0.88f, -0.42f}, {0.08f, 0.03f, 0.08f},
          kWhite, &stove, {90, 0, 0});
  }
  // A pot on the front left burner.
  Shape(scene, "Pot", PrimitiveType::Cylinder, {-0.28f, 1.1f, -0.18f}, {0.36f, 0.24f, 0.36f},
        Color(0.85f, 0.25f, 0.2f), &stove);
  // Runs from x -0.72 to -0.44 and so ends just inside the pot, whose edge is at -0.46. Move it
  // along with the pot.
  Shape(scene, "PotHandle", PrimitiveType::Box, {-0.58f, 1.18f, -0.18f}, {0.28f, 0.04f, 0.06f}, kDark,
        &stove);
}

void BuildCounter(platform::Scene& scene) {
  Transform& counter = Group(scene, "SinkCounter", {0.1f, 0, kBackWall - 0.45f});
  Shape(scene, "Cupboard", PrimitiveType::Box, {0, 0.45f, 0}, {2.6f, 0.9f, 0.8f}, kWood, &counter);
  Shape(scene, "Worktop", PrimitiveType::Box, {0, 0.93f, -0.02f}, {2.7f, 0.06f, 0.86f},
        Color(0.9f, 0.88f, 0.82f), &counter);
  for (float x : {-0.65f, 0.65f}) {
    Shape(scene, "CupboardDoor", PrimitiveType::Box, {x, 0.45f, -0.405f}, {1.2f, 0.78f, 0.01f},
          Color(0.7f, 0.5f, 0.32f), &counter);
    // Puts each knob near the edge where the doors meet: the door at -0.65 gets its knob at -0.15,
    // the one at 0.65 at 0.15.
    Shape(scene, "Knob", PrimitiveType::Sphere, {x + (x < 0 ? 0.5f : -0.5f), 0.65f, -0.42f},
          {0.06f, 0.06f, 0.06f}, kSteel, &counter);
  }
  // Its top is at 0.965, a hair above the worktop's 0.96; any lower and the worktop would hide it.
  Shape(scene, "Sink", PrimitiveType::Box, {0.3f, 0.95f, 0}, {0.8f, 0.03f, 0.5f}, kSteel, &counter);
  Shape(scene, "Tap", PrimitiveType::Cylinder, {0.3f, 1.15f, 0.3f}, {0.06f, 0.2f, 0.06f}, kSteel, &counter);
  Shape(scene, "Spout", PrimitiveType::Box, {0.3f, 1.34f, 0.18f}, {0.06f, 0.05f, 0.28f}, kSteel, &counter);
  // Wall cupboards above.
  for (float x : {-0.7f, 0.7f}) {
    Shape(scene, "WallCupboard", PrimitiveType::Box, {x, 2.55f, 0.15f}, {1.3f, 0.8f, 0.5f}, kWood, &counter);
  }
}

void BuildTable(platform::Scene& scene) {
  Transform& table = Group(scene, "DiningTable", {-3.4f, 0, 1.6f});
  Shape(scene, "Top", PrimitiveType::Box, {0, 0.8f, 0}, {1.8f, 0.08f, 1.1f}, kWood, &table);
  for (float x : {-0.8f, 0.8f}) {
    for (float z : {-0.45f, 0.45f}) {
      // A cylinder's height scale is half its height, so 0.38 as both centre and scale makes a leg
      // from the floor to 0.76, the underside of the table top.
      Shape(scene, "Leg", PrimitiveType::Cylinder, {x, 0.38f, z}, {0.08f, 0.38f, 0.08f}, kWood, &table);
    }
  }
  Shape(scene, "Cloth", PrimitiveType::Box, {0, 0.845f, 0}, {1.0f, 0.01f, 1.12f}, Color(0.9f, 0.4f, 0.4f),
        &table);
  Shape(scene, "Bowl", PrimitiveType::Sphere, {0, 0.9f, 0}, {0.5f, 0.16f, 0.5f}, kWhite, &table);
  const Color fruits[] = {Color(0.9f, 0.2f, 0.15f), Color(1.0f, 0.65f, 0.1f), Color(0.5f, 0.8f, 0.2f)};
  for (int i = 0; i < 3; ++i) {
    // The loop's count must match the fruits array. The small step in z keeps the three from
    // standing in a straight row.
    Shape(scene, "Fruit", PrimitiveType::Sphere, {-0.12f + 0.12f * i, 1.0f, 0.02f * i}, {0.14f, 0.14f, 0.14f},
          fruits[i], &table);
  }
  // A chair at each end of the table.
  for (float side : {-1.0f, 1.0f}) {
    // The chairs are groups of their own, not children of the table, so they repeat its -3.4 and
    // 1.6 and must be moved with it. They stand at x -4.65 and -2.15.
    Transform& chair = Group(scene, "Chair", {-3.4f + side * 1.25f, 0, 1.6f});
    Shape(scene, "Seat", PrimitiveType::Box, {0, 0.48f, 0}, {0.5f, 0.06f, 0.5f}, Color(0.55f, 0.36f, 0.22f),
          &chair);
    // The side's sign puts the back on the end away from the table, so both chairs face it.
    Shape(scene, "Back", PrimitiveType::Box, {side * 0.23f, 0.85f, 0}, {0.06f, 0.7f, 0.5f},
          Color(0.55f, 0.36f, 0.22f), &chair);
    for (float x : {-0.2f, 0.2f}) {
      for (float z : {-0.2f, 0.2f}) {
        Shape(scene, "Leg", PrimitiveType::Cylinder, {x, 0.23f, z}, {0.05f, 0.23f, 0.05f},
              Color(0.45f, 0.3f, 0.2f), &chair);
      }
    }
  }
}

void BuildWalls(platform::Scene& scene) {
  // The wall's flat layers step towards the camera by 0.01 each: tiles, window frame, sky, then
  // the bar. Keep the steps, since quads at equal depth would flicker.
  Shape(scene, "BackWall", PrimitiveType::Quad, {0, 2.5f, kBackWall}, {20, 5, 1}, Color(0.96f, 0.92f, 0.78f));
  // A tiled splash-back behind the counter and the stove.
  Shape(scene, "Tiles", PrimitiveType::Quad, {1.6f, 1.35f, kBackWall - 0.01f}, {5.6f, 0.8f, 1},
        Color(0.75f, 0.88f, 0.9f));
  Transform& window = Group(scene, "Window", {-2.9f, 2.4f, kBackWall - 0.02f});
  Shape(scene, "Frame", PrimitiveType::Quad, {0, 0, 0}, {1.7f, 1.3f, 1}, kWhite, &window);
  Shape(scene, "Sky", PrimitiveType::Quad, {0, 0, -0.01f}, {1.5f, 1.1f, 1}, Color(0.6f, 0.82f, 0.98f),
        &window);
  Shape(scene, "Bar", PrimitiveType::Quad, {0, 0, -0.02f}, {0.06f, 1.1f, 1}, kWhite, &window);
  Shape(scene, "Clock", PrimitiveType::Cylinder, {0.4f, 3.5f, kBackWall - 0.05f}, {0.5f, 0.04f, 0.5f}, kWhite,
        nullptr, {90, 0, 0});
  Shape(scene, "ClockHand", PrimitiveType::Box, {0.4f, 3.6f, kBackWall - 0.08f}, {0.03f, 0.22f, 0.01f},
        kDark);
}

// The walkable area is set on the engine's navigation system, not on an object of this scene. It
// is typed in by hand, so moving furniture does not change it.
void Furnish(platform::Scene& scene) {
  BuildWalls(scene);
  BuildFridge(scene);
  BuildStove(scene);
  BuildCounter(scene);
  BuildTable(scene);
  // The open floor the pet fetches the frisbee on: right of the table, in front of the counter.
  scene.engine().System<platform::NavMeshWorld>().SetAreas({platform::NavArea{-2.0f, 3.0f, -1.2f, 2.8f, 0}});
}

}  // namespace

void BuildKitchenRoom(platform::Scene& scene) {
  // The drag box, -1.8 to 2.8 by -0.8 to 2.6, lies inside the walkable area set in Furnish, -2.0
  // to 3.0 by -1.2 to 2.8, and the pet's spot at 0.4, 0.8 lies inside both. Keep that nesting when
  // changing any of them, so that the pet is not dragged off the floor it can walk on.
  BuildRoom(scene, {.name = SceneNames::kKitchenRoom,
                    .background = Color(0.9f, 0.87f, 0.8f),
                    .floorColor = Color(0.82f, 0.8f, 0.74f),
                    .furnish = Furnish,
                    .petRoom = PetController::SceneType::KitchenRoom,
                    .petSpot = {0.4f, 0, 0.8f},
                    .dragBox = {-1.8f, 2.8f, -0.8f, 2.6f},
                    .props = BuildKitchenProps,
                    .belongings = BuildFoodTray});
}

}  // namespace scenes
