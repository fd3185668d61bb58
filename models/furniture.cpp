// Furniture models.
#include "models/furniture.h"

#include <array>
#include <cmath>

#include "models/model_kit.h"
#include "models/palette.h"

namespace models {

namespace kit = platform::mesh_kit;
using namespace palette;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Builds each piece of furniture from simple meshes under a new root and returns that root.
// Positions are local to the root, with y 0 at the floor for standing pieces and at the board's
// top for the wall shelf. Rounded boxes are placed by their centre and cylinders by their lower
// end, so heights have to be worked out differently for the two. Parts are often sunk slightly
// into each other, so changing one size usually means moving its neighbours.
void Legs(ModelBuilder& b, float halfWidth, float halfDepth, float height, const Paint& paint) {
  const char* names[] = {"Leg0", "Leg1", "Leg2", "Leg3"};
  int i = 0;
  // x is the outer loop, so Leg0 and Leg1 are the left pair, Leg2 and Leg3 the right, each pair
  // running from -z to +z. The two loops use exactly the four names.
  for (float x : {-halfWidth, halfWidth}) {
    for (float z : {-halfDepth, halfDepth}) {
      b.Part(names[i++], kit::Cylinder(0.04f, 0.03f, height, 10), paint, {x, 0, z});
    }
  }
}

}  // namespace

GameObject& Sofa(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder sofa(scene, &parent, name);
  const Paint cloth{kSofa, "fabric", {4, 2}, 0.05f};
  const Paint wood{kWoodDark, "wood", {1, 1}, 0.3f};
  // The leg height of 0.12 matches the underside of the base, 0.26 - 0.28 / 2; change them
  // together.
  Legs(sofa, 0.95f, 0.33f, 0.12f, wood);
  sofa.Part("Base", kit::RoundedBox({2.2f, 0.28f, 0.86f}, 0.08f), cloth, {0, 0.26f, 0});
  // Each seat spans 0.01 to 0.85 from the middle, which leaves a 0.02 seam between the two. Its
  // underside at 0.38 sinks into the base, whose top is at 0.40.
  sofa.Part("SeatLeft", kit::RoundedBox({0.84f, 0.16f, 0.7f}, 0.07f), cloth, {-0.43f, 0.46f, -0.06f});
  sofa.Part("SeatRight", kit::RoundedBox({0.84f, 0.16f, 0.7f}, 0.07f), cloth, {0.43f, 0.46f, -0.06f});
  sofa.Part("Back", kit::RoundedBox({2.0f, 0.55f, 0.22f}, 0.1f), cloth, {0, 0.68f, 0.33f}, {-8, 0, 0});
  sofa.Part("ArmLeft", kit::RoundedBox({0.22f, 0.5f, 0.86f}, 0.1f), cloth, {-1.0f, 0.45f, 0});
  sofa.Part("ArmRight", kit::RoundedBox({0.22f, 0.5f, 0.86f}, 0.1f), cloth, {1.0f, 0.45f, 0});
  // Propped in the left corner, leaning back against the back.
  platform::Transform& cushion = Cushion(scene, sofa.root().transform()).transform();
  // The cushion's origin is its bottom edge; 0.52 presses it slightly into the seat, whose top is
  // at 0.54.
  cushion.SetLocalPosition({-0.6f, 0.52f, 0.14f});
  cushion.SetLocalEulerAngles({-12, 0, 12});
  // Larger than the 2.2 by 0.86 base, so the shadow shows around it. The cushion casts none of its
  // own, as it does not stand on the floor.
  BlobShadow(scene, sofa.root().transform(), {2.6f, 1.2f}, 0.4f);
  return sofa.root();
}

GameObject& Cushion(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder cushion(scene, &parent, name);
  const Paint cloth{kCushion, "fabric", {2, 2}, 0.05f};
  // Half the filling's height of 0.38, which puts the bottom edge at y 0.
  constexpr float kMiddle = 0.19f;
  cushion.Part("Filling", kit::RoundedBox({0.42f, 0.38f, 0.08f}, 0.04f), cloth, {0, kMiddle, 0});
  // Plumped: each face swells out towards its middle, where a button holds the filling in.
  cushion.Shape("PuffFront", platform::PrimitiveType::Sphere, cloth, {0, kMiddle, -0.02f},
                {0.4f, 0.36f, 0.11f});
  // The sphere reaches z 0.02 + 0.055 = 0.075, past the filling's flat face at 0.04; that
  // difference is the bulge.
  cushion.Shape("PuffBack", platform::PrimitiveType::Sphere, cloth, {0, kMiddle, 0.02f},
                {0.4f, 0.36f, 0.11f});
  // Turned by -90 about X, the cylinder grows towards -Z, from -0.072 to -0.086. It starts just
  // inside the front puff, which ends at -0.075, so no gap shows behind it.
  cushion.Part("Button", kit::Cylinder(0.028f, 0.024f, 0.014f, 12),
               Paint{kCushionButton, nullptr, {1, 1}, 0.4f}, {0, kMiddle, -0.072f}, {-90, 0, 0});
  return cushion.root();
}

GameObject& Bed(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder bed(scene, &parent, name);
  const Paint wood{kWoodLight, "wood", {1, 2}, 0.3f};
  bed.Part("Frame", kit::RoundedBox({1.4f, 0.3f, 2.1f}, 0.05f), wood, {0, 0.25f, 0});
  // The layers overlap in height: frame up to 0.40, mattress 0.38 to 0.58, blanket 0.54 to 0.62,
  // pillow from 0.57. The blanket is 0.06 wider than the mattress, so it hangs over both sides.
  bed.Part("Mattress", kit::RoundedBox({1.3f, 0.2f, 1.95f}, 0.08f), Paint{kWhitePaint, "fabric", {3, 4}},
           {0, 0.48f, 0});
  bed.Part("Blanket", kit::RoundedBox({1.36f, 0.08f, 1.3f}, 0.04f), Paint{kToyBlue, "fabric", {4, 4}},
           {0, 0.58f, -0.32f});
  bed.Part("Pillow", kit::RoundedBox({0.7f, 0.14f, 0.36f}, 0.07f), Paint{kWhitePaint, "fabric", {2, 1}},
           {0, 0.64f, 0.7f});
  // Reaches from the floor to 1.0, while the frame's underside is 0.10 up, so the two end boards
  // appear to carry the bed.
  bed.Part("Headboard", kit::RoundedBox({1.5f, 1.0f, 0.1f}, 0.05f), wood, {0, 0.5f, 1.05f});
  bed.Part("Footboard", kit::RoundedBox({1.5f, 0.55f, 0.08f}, 0.04f), wood, {0, 0.28f, -1.05f});
  BlobShadow(scene, bed.root().transform(), {1.8f, 2.5f}, 0.4f);
  return bed.root();
}

GameObject& WallShelf(platform::Scene& scene, platform::Transform& parent, float width, const char* name) {
  ModelBuilder shelf(scene, &parent, name);
  // Tiling follows the width, so the wood grain keeps its scale on shelves of different lengths.
  const Paint wood{kWoodLight, "wood", {width / 2, 0.25f}, 0.3f};
  shelf.Part("Board", kit::RoundedBox({width, 0.07f, 0.5f}, 0.02f), wood, {0, -0.035f, -0.25f});
  const Paint bracket{kWoodDark, nullptr, {1, 1}, 0.3f};
  const std::array<Vec2, 3> corner{Vec2(0, 0), Vec2(0, -0.3f), Vec2(-0.34f, 0)};
  for (const auto& [part, x] :
       {std::pair{"BracketLeft", -width * 0.38f}, std::pair{"BracketRight", width * 0.38f}}) {
    // A right-angled triangle under the board, its long side on the wall.
    shelf.Part(part, kit::Extrusion(corner, 0.05f), bracket, {x, -0.07f, -0.02f}, {0, 90, 0});
  }
  return shelf.root();
}

GameObject& FloorLamp(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder lamp(scene, &parent, name);
  const Paint metal{Color(0.3f, 0.28f, 0.3f), nullptr, {1, 1}, 0.7f};
  lamp.Part("Base", kit::Cylinder(0.22f, 0.2f, 0.05f), metal, {0, 0, 0});
  // Runs from the top of the base at 0.05 up to 1.30, ending inside the shade, which starts at
  // 1.22.
  lamp.Part("Pole", kit::Cylinder(0.025f, 0.025f, 1.25f, 10), metal, {0, 0.05f, 0});
  lamp.Part("Shade", kit::Cylinder(0.3f, 0.17f, 0.34f), Paint{kLampShade, "fabric", {3, 1}, 0, 0.55f},
            {0, 1.22f, 0});
  lamp.Part("Bulb", kit::RoundedBox({0.1f, 0.12f, 0.1f}, 0.05f),
            Paint{Color(1, 0.97f, 0.85f), nullptr, {1, 1}, 0, 1}, {0, 1.26f, 0});
  // A soft halo behind the shade, so the lamp reads as lit. Discs face +Y; turned by -90 about X they face
  // the room.
  lamp.Part("Glow", kit::Disc(0.7f), Paint{Color(1, 0.9f, 0.6f, 0.35f), "blob", {1, 1}, 0, 1},
            {0, 1.35f, 0.35f}, {-90, 0, 0});
  BlobShadow(scene, lamp.root().transform(), {0.6f, 0.6f});
  return lamp.root();
}

GameObject& PottedPlant(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder plant(scene, &parent, name);
  plant.Part("Pot", kit::Cylinder(0.17f, 0.23f, 0.4f), Paint{kTerracotta, nullptr, {1, 1}, 0.2f}, {0, 0, 0});
  plant.Part("PotRim", kit::Torus(0.23f, 0.03f), Paint{kTerracotta, nullptr, {1, 1}, 0.2f}, {0, 0.39f, 0});
  // Lies 0.03 below the pot's top. The pot's radius there is about 0.225, so a disc of 0.21 stays
  // inside the wall.
  plant.Part("Soil", kit::Disc(0.21f), Paint{kSoil}, {0, 0.37f, 0});
  plant.Part("Stem", kit::Cylinder(0.025f, 0.018f, 0.45f, 8), Paint{kLeafDark}, {0, 0.37f, 0});
  // Leaves: long capsules fanned around the stem, flattened, alternating two greens.
  const char* names[] = {"Leaf0", "Leaf1", "Leaf2", "Leaf3", "Leaf4", "Leaf5", "Leaf6"};
  for (int i = 0; i < 7; ++i) {
    const float yaw = static_cast<float>(i) * 360.0f / 7.0f;
    // Tilts repeat as 35, 47 and 59 degrees, so neighbouring leaves differ in slope and, below, in
    // height.
    const float tilt = 35.0f + 12.0f * static_cast<float>(i % 3);
    const float a = yaw * platform::kDeg2Rad;
    // Leaves that tilt further are moved further out, in the direction they lean. Leaf1 has yaw
    // 51.4 and tilt 47, so its reach is 0.13 and it sits at x 0.10, y 0.67, z 0.08.
    const float reach = 0.18f * std::sin(tilt * platform::kDeg2Rad);
    plant.Part(names[i], kit::Capsule(0.09f, 0.5f), Paint{i % 2 ? kLeaf : kLeafDark, nullptr, {1, 1}, 0.35f},
               {reach * std::sin(a), 0.62f + 0.05f * static_cast<float>(i % 3), reach * std::cos(a)},
               {tilt, yaw, 0}, {1, 1, 0.35f});
  }
  BlobShadow(scene, plant.root().transform(), {0.6f, 0.6f});
  return plant.root();
}

GameObject& Rug(platform::Scene& scene, platform::Transform& parent, platform::Vec2 size, const char* name) {
  ModelBuilder rug(scene, &parent, name);
  // The disc is 1 across, so the scale is the rug's size directly. The lift of 0.004 keeps it off
  // the floor plane yet below the blob shadows at 0.012.
  rug.Part("Weave", kit::Disc(0.5f, 48), Paint{kRug, "rug", {1, 1}}, {0, 0.004f, 0}, {0, 0, 0},
           {size.x, 1, size.y});
  return rug.root();
}

}  // namespace models
