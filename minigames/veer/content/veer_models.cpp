// Road tiles, toy vehicles, pickups and roadside decorations of the runner.
#include "minigames/veer/content/veer_models.h"

#include <array>

#include "models/model_kit.h"
#include "models/palette.h"
#include "platform/core/game_object.h"

namespace scenes::veer_models {

using models::ModelBuilder;
using models::Paint;
using platform::Color;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;
using namespace models::palette;
namespace kit = platform::mesh_kit;

namespace {

// Assembles the runner's road tiles, vehicles, pickups and roadside decorations from painted
// primitives and generated meshes. Each public builder opens a ModelBuilder on a named root under
// the given parent, adds parts in the root's own coordinates and returns the root, so the caller
// can move the model as one. Tiles are 2 units a side with the road surface at y = 0, and vehicles
// stand on that height facing +Z. Asphalt, Kerb and Wheels add to a builder that is already open.
const Color kAsphalt{0.3f, 0.31f, 0.35f};
const Color kLine{0.98f, 0.96f, 0.88f};
const Color kKerbRed{0.88f, 0.24f, 0.22f};

// The slab is 0.3 thick and centred at -0.15, which puts its top at y = 0; kerbs and dashes take
// their heights from there.
void Asphalt(ModelBuilder& tile) {
  // A hair wider than the tile, so neighbours meet without a seam.
  tile.Part("Asphalt", kit::RoundedBox({2.03f, 0.3f, 2.03f}, 0.01f), Paint{kAsphalt, nullptr, {1, 1}, 0.1f},
            {0, -0.15f, 0});
}

// A kerb strip `length` long along the tile's side at `at`, white with two red blocks; `alongX` lays it
// across X instead of along Z.
void Kerb(ModelBuilder& tile, const char* name, Vec3 at, float length, bool alongX) {
  const Vec3 size = alongX ? Vec3(length, 0.06f, 0.14f) : Vec3(0.14f, 0.06f, length);
  tile.Shape(name, PrimitiveType::Box, Paint{kLine}, at + Vec3(0, 0.03f, 0), size);
  // For a length of 2 the blocks are centred at -0.5 and 0.5 and are 0.5 long, covering -0.75 to
  // -0.25 and 0.25 to 0.75.
  for (float f : {-0.25f, 0.25f}) {
    const Vec3 offset = alongX ? Vec3(f * length, 0, 0) : Vec3(0, 0, f * length);
    // Slightly taller and wider than the white strip (0.07 against 0.06, 0.15 against 0.14), so
    // the red faces never share a plane with the white ones and flicker.
    const Vec3 block = alongX ? Vec3(length / 4, 0.07f, 0.15f) : Vec3(0.15f, 0.07f, length / 4);
    tile.Shape("KerbRed", PrimitiveType::Box, Paint{kKerbRed}, at + offset + Vec3(0, 0.035f, 0), block);
  }
}

// Adds four wheels whose centres are one radius above y = 0, so they touch the road whatever their
// size. A new radius therefore needs no height change here, but the body heights in Vehicle are
// set by hand to suit it.
void Wheels(ModelBuilder& car, float halfLength, float halfWidth, float radius) {
  const Paint tyre{kRubber, nullptr, {1, 1}, 0.2f};
  const Paint hub{kChrome, nullptr, {1, 1}, 0.9f};
  const std::array<Vec3, 4> spots{Vec3{-halfWidth, radius, halfLength}, Vec3{halfWidth, radius, halfLength},
                                  Vec3{-halfWidth, radius, -halfLength},
                                  Vec3{halfWidth, radius, -halfLength}};
  const std::array<const char*, 4> names{"Wheel0", "Wheel1", "Wheel2", "Wheel3"};
  // The base is shifted 0.06, half the wheel's width, to centre it on its spot: for a half width
  // of 0.31 the right wheel runs from 0.37 to 0.25.
  for (std::size_t i = 0; i < spots.size(); ++i) {
    // Cylinders stand on their base along Y; turned about Z they run towards -X from there.
    GameObject& wheel = car.Part(names[i], kit::Cylinder(radius, radius, 0.12f), tyre,
                                 spots[i] + Vec3(0.06f, 0, 0), {0, 0, 90});
    // The hub is built under the wheel and so takes its turn; at 0.13 long and starting at -0.005
    // it shows 0.005 beyond the tyre on both faces.
    ModelBuilder(wheel.scene(), wheel)
        .Part("Hub", kit::Cylinder(radius * 0.5f, radius * 0.5f, 0.13f), hub, {0, -0.005f, 0});
  }
}

}  // namespace

GameObject& StraightTile(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder tile(scene, &parent, "Tile");
  Asphalt(tile);
  // The dashes cover z -0.75 to -0.25 and 0.25 to 0.75. The gap of 0.5 between them equals the two
  // 0.25 ends where tiles meet, so the line keeps an even rhythm along the road.
  tile.Shape("Dash0", PrimitiveType::Box, Paint{kLine}, {0, 0.005f, -0.5f}, {0.1f, 0.01f, 0.5f});
  tile.Shape("Dash1", PrimitiveType::Box, Paint{kLine}, {0, 0.005f, 0.5f}, {0.1f, 0.01f, 0.5f});
  // At 0.93 with a width of 0.14, the white strip's outer edge falls on the tile's edge at 1.
  Kerb(tile, "KerbLeft", {-0.93f, 0, 0}, 2, false);
  Kerb(tile, "KerbRight", {0.93f, 0, 0}, 2, false);
  return tile.root();
}

// Closes the +Z and -X sides with kerbs and leaves -Z and +X open for the road. Other turns have
// to come from rotating the tile, since the kerbs, line and arrow are all fixed to this one.
GameObject& CornerTile(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder tile(scene, &parent, "Tile");
  Asphalt(tile);
  Kerb(tile, "KerbFar", {0, 0, 0.93f}, 2, true);
  Kerb(tile, "KerbBack", {-0.93f, 0, 0}, 2, false);
  // Covers the corner where the two kerbs overlap, and stands above them at 0.1 high.
  tile.Shape("KerbPost", PrimitiveType::Box, Paint{kKerbRed}, {-0.93f, 0.05f, 0.93f}, {0.2f, 0.1f, 0.2f});
  // The line comes in from -Z and leaves towards +X.
  tile.Shape("DashIn", PrimitiveType::Box, Paint{kLine}, {0, 0.005f, -0.6f}, {0.1f, 0.01f, 0.5f});
  tile.Shape("DashOut", PrimitiveType::Box, Paint{kLine}, {0.6f, 0.005f, 0}, {0.5f, 0.01f, 0.1f});
  // Turned 45 degrees, this dash runs from about (-0.03, -0.27) to (0.27, 0.03) in x and z,
  // bridging the end of DashIn at z = -0.35 and the start of DashOut at x = 0.35.
  tile.Shape("DashTurn", PrimitiveType::Box, Paint{kLine}, {0.12f, 0.005f, -0.12f}, {0.1f, 0.01f, 0.42f},
             {0, 45, 0});
  // An arrow painted on the tile shows which way the road turns.
  tile.Part("Arrow", kit::Cylinder(0.22f, 0.0f, 0.01f, 3), Paint{kToyYellow, nullptr, {1, 1}, 0.3f, 0.3f},
            {0.35f, 0.01f, 0.35f}, {0, 90, 0});
  return tile.root();
}

GameObject& Vehicle(platform::Scene& scene, platform::Transform& parent, VehicleKind kind, Color paint) {
  ModelBuilder car(scene, &parent, "Vehicle");
  const Paint body{paint, nullptr, {1, 1}, 0.75f};
  const Paint glass{kGlass, nullptr, {1, 1}, 0.9f};
  const Paint light{kToyYellow, nullptr, {1, 1}, 0.5f, 0.8f};
  // Each case supplies its own body and wheels; a new kind without a case would come out with only
  // the parts added after the switch.
  switch (kind) {
    case VehicleKind::Racer:
      car.Part("Body", kit::RoundedBox({0.6f, 0.22f, 1.15f}, 0.08f), body, {0, 0.22f, 0});
      car.Part("Cabin", kit::RoundedBox({0.46f, 0.18f, 0.45f}, 0.07f), glass, {0, 0.4f, -0.08f});
      car.Part("Roof", kit::RoundedBox({0.44f, 0.04f, 0.36f}, 0.02f), body, {0, 0.5f, -0.1f});
      // The body's top is at 0.22 + 0.11 = 0.33, and the stripe, 0.01 thick and centred at 0.335,
      // lies right on it. Change the body's height and this must follow.
      car.Shape("Stripe", PrimitiveType::Box, Paint{kWhitePaint}, {0, 0.335f, 0.3f}, {0.14f, 0.01f, 0.5f});
      car.Part("Spoiler", kit::RoundedBox({0.62f, 0.04f, 0.14f}, 0.02f), Paint{kRubber}, {0, 0.45f, -0.52f});
      Wheels(car, 0.36f, 0.31f, 0.12f);
      break;
    case VehicleKind::Van:
      car.Part("Body", kit::RoundedBox({0.64f, 0.5f, 1.2f}, 0.1f), body, {0, 0.38f, 0});
      // A thin pane rather than a full cabin: it spans z 0.57 to 0.63, so half of it shows in
      // front of the body, which ends at 0.6.
      car.Part("Cabin", kit::RoundedBox({0.58f, 0.2f, 0.06f}, 0.03f), glass, {0, 0.5f, 0.6f});
      car.Part("Roof", kit::RoundedBox({0.6f, 0.05f, 1.0f}, 0.02f), Paint{kWhitePaint}, {0, 0.65f, -0.05f});
      // One box passes through the whole body; at 0.66 wide against 0.64 it shows 0.01 on each
      // side as a row of windows.
      car.Shape("Windows", PrimitiveType::Box, glass, {0, 0.5f, -0.1f}, {0.66f, 0.16f, 0.7f});
      Wheels(car, 0.38f, 0.33f, 0.13f);
      break;
    case VehicleKind::Taxi:
      car.Part("Body", kit::RoundedBox({0.62f, 0.26f, 1.15f}, 0.09f), body, {0, 0.25f, 0});
      // The cabin starts at 0.35, below the body's top at 0.38, and the roof sinks into the cabin
      // in the same way, so no gap opens between them.
      car.Part("Cabin", kit::RoundedBox({0.52f, 0.22f, 0.55f}, 0.07f), glass, {0, 0.46f, -0.05f});
      car.Part("Roof", kit::RoundedBox({0.54f, 0.05f, 0.5f}, 0.02f), body, {0, 0.58f, -0.05f});
      car.Part("Sign", kit::RoundedBox({0.26f, 0.1f, 0.12f}, 0.03f),
               Paint{kWhitePaint, nullptr, {1, 1}, 0.3f, 0.4f}, {0, 0.66f, -0.05f});
      Wheels(car, 0.36f, 0.32f, 0.12f);
      break;
    case VehicleKind::Jeep:
      car.Part("Body", kit::RoundedBox({0.66f, 0.3f, 1.05f}, 0.06f), body, {0, 0.34f, 0});
      car.Part("Cabin", kit::RoundedBox({0.56f, 0.16f, 0.06f}, 0.02f), glass, {0, 0.56f, 0.2f});
      car.Part("Roof", kit::RoundedBox({0.6f, 0.04f, 0.5f}, 0.02f), Paint{kRubber}, {0, 0.72f, -0.1f});
      // Reaches from 0.48 to 0.72, joining the body's top at 0.49 to the underside of the roof at
      // 0.70.
      car.Part("RollBar", kit::RoundedBox({0.6f, 0.24f, 0.05f}, 0.02f), Paint{kRubber}, {0, 0.6f, -0.34f});
      Wheels(car, 0.34f, 0.34f, 0.17f);
      break;
  }
  car.Part("LightLeft", kit::RoundedBox({0.12f, 0.07f, 0.03f}, 0.02f), light, {-0.2f, 0.3f, 0.58f});
  car.Part("LightRight", kit::RoundedBox({0.12f, 0.07f, 0.03f}, 0.02f), light, {0.2f, 0.3f, 0.58f});
  models::BlobShadow(scene, car.root().transform(), {0.9f, 1.4f});
  return car.root();
}

// Shares the root name "Pickup" with Gem, so the name alone does not tell the two apart.
GameObject& Coin(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder coin(scene, &parent, "Pickup");
  const Paint gold{Color(1, 0.8f, 0.15f), nullptr, {1, 1}, 0.9f, 0.3f};
  // The 90 degree turn stands the disc on its rim; with its centre at 0.45 and a radius of 0.28 it
  // hovers 0.17 above the road.
  coin.Part("Coin", kit::Cylinder(0.28f, 0.28f, 0.08f), gold, {0, 0.45f, 0}, {90, 45, 0});
  coin.Part("Face", kit::Cylinder(0.18f, 0.18f, 0.09f),
            Paint{Color(1, 0.92f, 0.45f), nullptr, {1, 1}, 0.9f, 0.4f}, {0, 0.45f, 0}, {90, 45, 0});
  models::BlobShadow(scene, coin.root().transform(), {0.5f, 0.5f}, 0.25f);
  return coin.root();
}

GameObject& Gem(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder gem(scene, &parent, "Pickup");
  const Paint blue{Color(0.3f, 0.6f, 1), nullptr, {1, 1}, 1, 0.35f};
  // An inverted six-sided cone, from a point at 0.2 to a radius of 0.3 at 0.52. GemTop starts at
  // that height with the same radius and side count, so the two halves meet edge to edge.
  gem.Part("GemBottom", kit::Cylinder(0.0f, 0.3f, 0.32f, 6), blue, {0, 0.2f, 0});
  gem.Part("GemTop", kit::Cylinder(0.3f, 0.2f, 0.14f, 6),
           Paint{Color(0.55f, 0.8f, 1), nullptr, {1, 1}, 1, 0.4f}, {0, 0.52f, 0});
  models::BlobShadow(scene, gem.root().transform(), {0.5f, 0.5f}, 0.25f);
  return gem.root();
}

GameObject& RoundTree(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder tree(scene, &parent, "RoundTree");
  tree.Part("Trunk", kit::Cylinder(0.1f, 0.08f, 0.6f), Paint{kWoodDark, "wood"}, {0, 0, 0});
  // The crown's lower end is at 0.95 - 0.425 = 0.525, below the trunk's top at 0.6, so the two
  // stay joined.
  tree.Shape("Crown", PrimitiveType::Sphere, Paint{kLeaf, nullptr, {1, 1}, 0.2f}, {0, 0.95f, 0},
             {0.9f, 0.85f, 0.9f});
  models::BlobShadow(scene, tree.root().transform(), {1, 1});
  return tree.root();
}

GameObject& PineTree(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder tree(scene, &parent, "PineTree");
  tree.Part("Trunk", kit::Cylinder(0.08f, 0.07f, 0.4f), Paint{kWoodDark, "wood"}, {0, 0, 0});
  tree.Part("Lower", kit::Cylinder(0.5f, 0.0f, 0.8f, 12), Paint{kLeafDark, nullptr, {1, 1}, 0.15f},
            {0, 0.3f, 0});
  // Starts at 0.75, inside the lower cone, which ends at 1.1. The lower cone has narrowed to about
  // 0.22 there, so this base of 0.36 juts out as a second tier.
  tree.Part("Upper", kit::Cylinder(0.36f, 0.0f, 0.6f, 12), Paint{kLeafDark, nullptr, {1, 1}, 0.15f},
            {0, 0.75f, 0});
  models::BlobShadow(scene, tree.root().transform(), {0.9f, 0.9f});
  return tree.root();
}

GameObject& Bush(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder bush(scene, &parent, "Bush");
  const Paint leaf{kToyGreen, nullptr, {1, 1}, 0.15f};
  // The two balls overlap around x = 0 and differ in size and height, so they read as one uneven
  // bush.
  bush.Shape("BallLeft", PrimitiveType::Sphere, leaf, {-0.18f, 0.2f, 0}, {0.45f, 0.4f, 0.45f});
  bush.Shape("BallRight", PrimitiveType::Sphere, leaf, {0.18f, 0.22f, 0.05f}, {0.5f, 0.45f, 0.5f});
  bush.Shape("Flower", PrimitiveType::Sphere, Paint{kToyPink}, {0.05f, 0.42f, -0.12f}, {0.1f, 0.1f, 0.1f});
  models::BlobShadow(scene, bush.root().transform(), {0.9f, 0.6f});
  return bush.root();
}

GameObject& Rock(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder rock(scene, &parent, "Rock");
  // Centred at 0.12 with a half height of 0.16, the stone sinks 0.04 into the ground and shows no
  // gap beneath it; the pebble sinks 0.01.
  rock.Shape("Stone", PrimitiveType::Sphere, Paint{Color(0.6f, 0.6f, 0.62f), nullptr, {1, 1}, 0.2f},
             {0, 0.12f, 0}, {0.55f, 0.32f, 0.45f});
  rock.Shape("Pebble", PrimitiveType::Sphere, Paint{Color(0.5f, 0.5f, 0.53f)}, {0.3f, 0.06f, 0.15f},
             {0.2f, 0.14f, 0.18f});
  return rock.root();
}

GameObject& ToyHouse(platform::Scene& scene, platform::Transform& parent, Color walls, Color roof) {
  ModelBuilder house(scene, &parent, "ToyHouse");
  house.Part("Walls", kit::RoundedBox({0.8f, 0.6f, 0.7f}, 0.04f), Paint{walls, nullptr, {1, 1}, 0.2f},
             {0, 0.3f, 0});
  const Paint tiles{roof, nullptr, {1, 1}, 0.3f};
  // The tilt lifts the inner edge to form the ridge with RoofBack, whose angle and z are mirrored.
  // The outer edge comes down to about y = 0.6 at z = -0.385, just past the wall at -0.35.
  house.Part("RoofFront", kit::RoundedBox({0.92f, 0.06f, 0.5f}, 0.02f), tiles, {0, 0.74f, -0.18f},
             {-35, 0, 0});
  house.Part("RoofBack", kit::RoundedBox({0.92f, 0.06f, 0.5f}, 0.02f), tiles, {0, 0.74f, 0.18f}, {35, 0, 0});
  // The front wall is at z = -0.35, so a 0.01 thick door centred at -0.351 stands 0.006 proud of
  // it. The window uses the same depth, and both must move if the walls' depth changes.
  house.Shape("Door", PrimitiveType::Box, Paint{kWoodDark}, {0, 0.18f, -0.351f}, {0.18f, 0.34f, 0.01f});
  house.Shape("Window", PrimitiveType::Box, Paint{kGlass, nullptr, {1, 1}, 0.8f, 0.3f},
              {0.25f, 0.38f, -0.351f}, {0.16f, 0.16f, 0.01f});
  models::BlobShadow(scene, house.root().transform(), {1.1f, 1});
  return house.root();
}

}  // namespace scenes::veer_models
