// The bedroom. The bed stands with its head against the back wall on the right, the wardrobe on the left,
// and the pet on the rug between them. A tap on the bed puts the pet to sleep.
#include "house/bed_room.h"

#include "house/bed_rest.h"
#include "house/room_belongings.h"
#include "house/room_kit.h"
#include "house/room_props.h"
#include "house/room_setup.h"
#include "pet/pet_needs.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/shape_colliders.h"
#include "platform/ui/focusable.h"
#include "shell/house_doors.h"
#include "shell/scene_names.h"

namespace scenes {
namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vec3;
using room_kit::Group;
using room_kit::Shape;

// Describes the room to BuildRoom as data plus two callbacks, Furnish for the solid things and
// RestAndDress for what the player can use. Furniture is put together from primitive shapes,
// mostly under a group whose children use local positions, and is placed by its distance from this
// wall, so moving the wall carries it along. The walk area, the drag box, the rug and the pet's
// spot are fixed numbers and do not follow. The bed's collider and BedRest are linked only by the
// object's name and layer.
constexpr float kBackWall = room_kit::kIndoorBackWall;
const Color kWood{0.58f, 0.4f, 0.28f};
const Color kLinen{0.97f, 0.96f, 0.93f};

void BuildBed(platform::Scene& scene) {
  // Local +z points at the wall, so the pillow and headboard have positive z and the footboard
  // negative. The headboard's centre, at 1.55, comes 0.05 short of the wall's plane.
  Transform& bed = Group(scene, "Bed", {2.9f, 0, kBackWall - 1.6f});
  // What a tap on the bed hits (see BedRest).
  platform::GameObject& touch = scene.CreateGameObject("BedTouch", &bed);
  // Half of the collider's 1.2 height, so the box reaches from the floor to above the pillow.
  touch.transform().SetLocalPosition({0, 0.6f, 0});
  // BedRest casts its ray against the "Item" layer alone and then compares the name with
  // "BedTouch"; changing either here stops the bed from answering taps.
  touch.layer = platform::Layers::NameToLayer("Item");
  touch.AddComponent<platform::BoxCollider>()->size = {2.3f, 1.2f, 3.2f};
  // The same width and height as the collider; change the two together.
  touch.AddComponent<platform::Focusable>()->worldSize = {2.3f, 1.2f};
  Shape(scene, "Frame", PrimitiveType::Box, {0, 0.3f, 0}, {2.2f, 0.3f, 3.1f}, kWood, &bed);
  // Four legs, 0.16 high from the floor, so their tops go 0.01 into the frame, whose underside is
  // at 0.3 - 0.15 = 0.15.
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.45f, 1.45f}) {
      Shape(scene, "Leg", PrimitiveType::Box, {x, 0.08f, z}, {0.12f, 0.16f, 0.12f}, kWood, &bed);
    }
  }
  Shape(scene, "Mattress", PrimitiveType::Box, {0, 0.58f, 0}, {2.1f, 0.26f, 3.0f}, kLinen, &bed);
  // Its underside, at 0.69, lies just below the mattress top at 0.71, so no gap shows, and it
  // hangs 0.03 over each side of the mattress.
  Shape(scene, "Blanket", PrimitiveType::Box, {0, 0.73f, -0.45f}, {2.16f, 0.08f, 2.1f},
        Color(0.45f, 0.6f, 0.9f), &bed);
  // Turned 90 degrees about z so its length lies across the bed; 1.08 is half the blanket's 2.16
  // width. It covers the blanket's upper edge, at z = -0.45 + 1.05 = 0.6.
  Shape(scene, "BlanketFold", PrimitiveType::Capsule, {0, 0.8f, 0.55f}, {0.2f, 1.08f, 0.2f},
        Color(0.55f, 0.7f, 0.95f), &bed, {0, 0, 90});
  Shape(scene, "Pillow", PrimitiveType::Sphere, {0, 0.85f, 1.15f}, {1.2f, 0.25f, 0.55f}, kLinen, &bed);
  Shape(scene, "Headboard", PrimitiveType::Box, {0, 0.85f, 1.55f}, {2.3f, 1.5f, 0.12f}, kWood, &bed);
  // The panel's back, at 1.49, meets the headboard's front face, 1.55 - 0.06, so the whole panel
  // stands proud of it.
  Shape(scene, "HeadboardPanel", PrimitiveType::Box, {0, 1.0f, 1.48f}, {1.9f, 0.9f, 0.02f},
        Color(0.68f, 0.5f, 0.36f), &bed);
  // The footboard, low so the pillow shows over it.
  Shape(scene, "Footboard", PrimitiveType::Box, {0, 0.5f, -1.55f}, {2.3f, 0.7f, 0.1f}, kWood, &bed);
}

void BuildNightstand(platform::Scene& scene) {
  // Fits beside the bed: its right side is at x = 1.55 and the headboard begins at 2.9 - 1.15 =
  // 1.75.
  Transform& stand = Group(scene, "Nightstand", {1.25f, 0, kBackWall - 0.4f});
  Shape(scene, "Body", PrimitiveType::Box, {0, 0.35f, 0}, {0.6f, 0.7f, 0.5f}, kWood, &stand);
  // The body's front face is at -0.25 and the drawer fills -0.26 to -0.25, a thin raised plate;
  // the knob sits further out still.
  Shape(scene, "Drawer", PrimitiveType::Box, {0, 0.45f, -0.255f}, {0.5f, 0.22f, 0.01f},
        Color(0.68f, 0.5f, 0.36f), &stand);
  Shape(scene, "Knob", PrimitiveType::Sphere, {0, 0.45f, -0.27f}, {0.05f, 0.05f, 0.05f},
        Color(0.9f, 0.8f, 0.4f), &stand);
  // The lamp: a foot, a stem and a glowing shade.
  Shape(scene, "LampFoot", PrimitiveType::Cylinder, {0, 0.72f, 0}, {0.22f, 0.02f, 0.22f},
        Color(0.3f, 0.3f, 0.32f), &stand);
  Shape(scene, "LampStem", PrimitiveType::Cylinder, {0, 0.9f, 0}, {0.04f, 0.18f, 0.04f},
        Color(0.3f, 0.3f, 0.32f), &stand);
  Shape(scene, "LampShade", PrimitiveType::Cylinder, {0, 1.15f, 0}, {0.34f, 0.13f, 0.34f},
        Color(1.0f, 0.9f, 0.55f), &stand);
}

void BuildCloset(platform::Scene& scene) {
  // Not "Wardrobe": that is the button that opens the wardrobe's panel.
  Transform& wardrobe = Group(scene, "Closet", {-3.6f, 0, kBackWall - 0.45f});
  Shape(scene, "Body", PrimitiveType::Box, {0, 1.3f, 0}, {1.6f, 2.6f, 0.8f}, Color(0.8f, 0.65f, 0.5f),
        &wardrobe);
  // The closet's body is a single box; this dark strip, just in front of its face at -0.4, makes
  // it read as two doors, with a handle on either side.
  Shape(scene, "DoorGap", PrimitiveType::Box, {0, 1.35f, -0.405f}, {0.02f, 2.3f, 0.01f},
        Color(0.35f, 0.25f, 0.2f), &wardrobe);
  for (float x : {-0.12f, 0.12f}) {
    Shape(scene, "Handle", PrimitiveType::Box, {x, 1.35f, -0.42f}, {0.04f, 0.3f, 0.04f},
          Color(0.9f, 0.8f, 0.4f), &wardrobe);
  }
  // Slightly wider than the body and shifted forward, so its front, at -0.42, shows past the
  // body's at -0.4.
  Shape(scene, "Plinth", PrimitiveType::Box, {0, 0.05f, -0.02f}, {1.64f, 0.1f, 0.8f},
        Color(0.5f, 0.36f, 0.26f), &wardrobe);
}

void BuildWalls(platform::Scene& scene) {
  Shape(scene, "BackWall", PrimitiveType::Quad, {0, 2.5f, kBackWall}, {20, 5, 1}, Color(0.86f, 0.8f, 0.93f));
  // A night window with the moon.
  Transform& window = Group(scene, "Window", {-0.9f, 2.5f, kBackWall - 0.02f});
  // The flat layers step towards the room: the group is 0.02 off the wall and the night 0.01
  // before the frame. At equal depth they would flicker through one another. The frame shows as a
  // 0.1 border round the night.
  Shape(scene, "Frame", PrimitiveType::Quad, {0, 0, 0}, {1.6f, 1.4f, 1}, Color(0.97f, 0.97f, 0.97f), &window);
  Shape(scene, "Night", PrimitiveType::Quad, {0, 0, -0.01f}, {1.4f, 1.2f, 1}, Color(0.12f, 0.15f, 0.35f),
        &window);
  Shape(scene, "Moon", PrimitiveType::Sphere, {0.35f, 0.25f, -0.05f}, {0.3f, 0.3f, 0.05f},
        Color(1.0f, 0.95f, 0.6f), &window);
  for (const Vec3& star :
       {Vec3(-0.45f, 0.35f, -0.03f), Vec3(-0.2f, -0.2f, -0.03f), Vec3(0.1f, 0.45f, -0.03f)}) {
    Shape(scene, "Star", PrimitiveType::Sphere, star, {0.06f, 0.06f, 0.02f}, Color(1, 1, 0.85f), &window);
  }
  // The inner edge, 0.95 - 0.15 = 0.8, meets the edge of the 1.6 wide frame, so the curtains hang
  // beside the window without covering it.
  Shape(scene, "Curtain", PrimitiveType::Box, {-0.95f, 0, -0.05f}, {0.3f, 1.6f, 0.05f},
        Color(0.85f, 0.45f, 0.55f), &window);
  Shape(scene, "Curtain", PrimitiveType::Box, {0.95f, 0, -0.05f}, {0.3f, 1.6f, 0.05f},
        Color(0.85f, 0.45f, 0.55f), &window);
  // In no group, so these are scene coordinates: x 2.9 is the bed's centre, and the lower edge, at
  // 2.5, clears the headboard's top at 1.6.
  Shape(scene, "Picture", PrimitiveType::Quad, {2.9f, 2.8f, kBackWall - 0.02f}, {0.9f, 0.6f, 1},
        Color(0.95f, 0.75f, 0.4f));
  Shape(scene, "Rug", PrimitiveType::Cylinder, {0, 0.01f, 1.0f}, {3.2f, 0.01f, 2.2f},
        Color(0.9f, 0.55f, 0.65f));
}

// The walk area's x range, -2.6 to 1.6, stays 0.2 clear of the closet's right side at -2.8 and
// 0.15 clear of the bed's collider at 1.75. Moving either piece means changing the area by hand.
void Furnish(platform::Scene& scene) {
  BuildWalls(scene);
  BuildBed(scene);
  BuildNightstand(scene);
  BuildCloset(scene);
  // The open floor the pet fetches the frisbee on: between the wardrobe and the bed.
  scene.engine().System<platform::NavMeshWorld>().SetAreas({platform::NavArea{-2.6f, 1.6f, -1.2f, 2.8f, 0}});
}

// The bed that puts the pet to sleep, and the wardrobe's button and panel. The back key closes the
// wardrobe, and wakes the pet, before it leaves the room.
void RestAndDress(platform::Scene& scene, platform::GameObject& uiRoot, PetController& pet) {
  platform::GameObject& wardrobe = BuildWardrobe(scene, uiRoot);
  HouseDoors* doors = scene.FindObjectOfType<HouseDoors>();
  // The doors are optional: without them the wardrobe and the bed still work, but have no entry
  // for the back key.
  if (doors) {
    // Held through a Ref and looked up when called, so a wardrobe destroyed in the meantime is
    // passed over.
    doors->panels.push_back({&wardrobe, [shut = platform::Ref<platform::GameObject>(wardrobe)] {
                               if (platform::GameObject* w = shut.get()) w->SetActive(false);
                             }});
  }
  PetNeeds* needs = pet.GetComponent<PetNeeds>();
  // A pet without needs cannot sleep, so the bed gets no BedRest; the wardrobe is already set up
  // by then.
  if (!needs) return;
  BedRest& rest = BuildBedRest(scene, uiRoot, *needs);
  if (doors) {
    // The entry watches the veil but closes it through Wake: hiding the veil alone would leave the
    // pet asleep.
    doors->panels.push_back({rest.veil, [waker = platform::Ref<BedRest>(rest)] {
                               if (BedRest* r = waker.get()) r->Wake();
                             }});
  }
}

}  // namespace

void BuildBedRoom(platform::Scene& scene) {
  // The drag box lies inside Furnish's walk area, -2.4 to 1.4 within -2.6 to 1.6, and the pet
  // starts inside both. Designated fields must keep the order in which the struct declares them.
  BuildRoom(scene, {.name = SceneNames::kBedRoom,
                    .background = Color(0.2f, 0.2f, 0.3f),
                    .floorColor = Color(0.7f, 0.52f, 0.36f),
                    .furnish = Furnish,
                    .petRoom = PetController::SceneType::BedRoom,
                    .petSpot = {-0.2f, 0, 0.9f},
                    .dragBox = {-2.4f, 1.4f, -0.8f, 2.6f},
                    .props = BuildBedRoomProps,
                    .belongings = RestAndDress});
}

}  // namespace scenes
