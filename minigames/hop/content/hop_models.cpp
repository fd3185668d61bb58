// Model-kit builds of the hopper's characters, ground and traffic.
#include "minigames/hop/content/hop_models.h"

#include <array>
#include <cmath>

#include "models/model_kit.h"
#include "models/palette.h"

namespace scenes::hop_models {

namespace kit = platform::mesh_kit;
using models::ModelBuilder;
using models::Paint;
using platform::Color;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;
using namespace models::palette;

namespace {
const Color kEye{0.08f, 0.07f, 0.08f};
const Color kGrass{0.52f, 0.8f, 0.36f};
const Color kGrassLight{0.6f, 0.86f, 0.42f};
const Color kAsphalt{0.3f, 0.31f, 0.34f};
const Color kWater{0.3f, 0.62f, 0.92f};
const Color kGravel{0.6f, 0.52f, 0.45f};
const Color kGold{1.0f, 0.78f, 0.16f};
// Matches the 18-long trigger blocks that hop_lanes.cpp lays over each strip. The dash and sleeper
// loops below have their counts and starts worked out by hand for 18, so a new length needs those
// changed too.
constexpr float kLaneLength = 18;
}  // namespace

// Every body part hangs from the inner "Look" group and only the shadow from the root, which is
// what the caller gets. The root's own rotation therefore stays free for the caller, and turning
// or moving "Look" alone leaves the shadow where it is.
GameObject& PlushHopper(platform::Scene& scene, platform::Transform& parent, const char* name,
                        const PlushColors& c, bool longEars) {
  // Built facing -Z like every kit model, then turned to face +X.
  ModelBuilder toy(scene, &parent, name);
  ModelBuilder look = toy.Group("Look", {0, 0, 0}, {0, -90, 0});
  const Paint fur{c.fur, "fabric", {2, 2}, 0.1f};
  const Paint belly{c.belly, "fabric", {2, 2}, 0.1f};
  const Paint ears{c.ears, "fabric", {1, 1}, 0.1f};
  const Paint eye{kEye, nullptr, {1, 1}, 0.9f};
  look.Part("Body", kit::Capsule(0.22f, 0.5f), fur, {0, 0.3f, 0});
  look.Part("Belly", kit::Capsule(0.15f, 0.34f), belly, {0, 0.28f, -0.1f});
  look.Part("Head", kit::Capsule(0.22f, 0.44f), fur, {0, 0.66f, -0.02f}, {0, 0, 90});
  look.Part("Muzzle", kit::Capsule(0.09f, 0.2f), belly, {0, 0.6f, -0.2f}, {0, 0, 90});
  look.Part("Nose", kit::Capsule(0.035f, 0.08f), Paint{kToyPink, nullptr, {1, 1}, 0.6f}, {0, 0.65f, -0.29f},
            {0, 0, 90});
  look.Part("EyeLeft", kit::Capsule(0.035f, 0.07f), eye, {-0.09f, 0.72f, -0.2f});
  look.Part("EyeRight", kit::Capsule(0.035f, 0.07f), eye, {0.09f, 0.72f, -0.2f});
  // Both shapes use the same part names, so a lookup by name works for either. The long ears lean
  // outward, 12 degrees each way; the round ones are short cylinders tipped about X so their flat
  // faces look forward and back.
  if (longEars) {
    look.Part("EarLeft", kit::Capsule(0.06f, 0.42f), ears, {-0.09f, 1.0f, 0.02f}, {0, 0, 12});
    look.Part("EarRight", kit::Capsule(0.06f, 0.42f), ears, {0.09f, 1.0f, 0.02f}, {0, 0, -12});
  } else {
    look.Part("EarLeft", kit::Cylinder(0.08f, 0.08f, 0.04f), ears, {-0.17f, 0.86f, 0}, {90, 0, 0});
    look.Part("EarRight", kit::Cylinder(0.08f, 0.08f, 0.04f), ears, {0.17f, 0.86f, 0}, {90, 0, 0});
  }
  look.Part("FootLeft", kit::Capsule(0.07f, 0.22f), belly, {-0.1f, 0.06f, -0.06f}, {90, 0, 0});
  look.Part("FootRight", kit::Capsule(0.07f, 0.22f), belly, {0.1f, 0.06f, -0.06f}, {90, 0, 0});
  look.Part("PawLeft", kit::Capsule(0.06f, 0.2f), fur, {-0.21f, 0.36f, -0.06f}, {0, 0, -30});
  look.Part("PawRight", kit::Capsule(0.06f, 0.2f), fur, {0.21f, 0.36f, -0.06f}, {0, 0, 30});
  look.Part("Tail", kit::Capsule(0.07f, 0.14f), belly, {0, 0.18f, 0.22f});
  models::BlobShadow(scene, toy.root().transform(), {0.6f, 0.6f});
  return toy.root();
}

// `light` changes the shade alone: the meadow and victory lanes pass true, the plain grass lane
// false. The box is 0.3 thick and centred at -0.15, which puts its top at y 0, the hop height on
// land.
void GrassGround(platform::Scene& scene, platform::Transform& parent, bool light) {
  ModelBuilder ground(scene, &parent, "Ground");
  ground.Part("Grass", kit::RoundedBox({1, 0.3f, kLaneLength}, 0.02f), Paint{light ? kGrassLight : kGrass},
              {0, -0.15f, 0});
}

void RoadGround(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder ground(scene, &parent, "Ground");
  // The top lies at -0.16 + 0.15 = -0.01, a hair below the grass, so the dashes, which span -0.01
  // to 0.01, rest on it and still show.
  ground.Part("Asphalt", kit::RoundedBox({1, 0.3f, kLaneLength}, 0.01f), Paint{kAsphalt}, {0, -0.16f, 0});
  // Nine dashes from z -8 to 8, each 0.8 long with 1.2 between them; the last ends at 8.4, inside
  // the strip's 9. At x 0.48 they run along the lane's +X edge, not its middle.
  for (int i = 0; i < 9; ++i) {
    ground.Shape("Dash", PrimitiveType::Box, Paint{kWhitePaint},
                 {0.48f, 0.0f, -8.0f + 2.0f * static_cast<float>(i)}, {0.04f, 0.02f, 0.8f});
  }
}

// The water's top is at -0.4 + 0.15 = -0.25. A log's trunk reaches from -0.4 to 0.16, so it looks
// afloat, partly sunk. This is only the look: the blocks BuildRiver adds decide where a hopper
// sinks.
void RiverGround(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder ground(scene, &parent, "Ground");
  ground.Part("Water", kit::RoundedBox({1, 0.3f, kLaneLength}, 0.01f), Paint{kWater, nullptr, {1, 1}, 0.8f},
              {0, -0.4f, 0});
}

void RailGround(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder ground(scene, &parent, "Ground");
  ground.Part("Gravel", kit::RoundedBox({1, 0.3f, kLaneLength}, 0.01f), Paint{kGravel}, {0, -0.15f, 0});
  // One sleeper per unit, z -8.5 to 8.5, resting on the gravel's top at y 0. They rise to 0.04 and
  // the rails start at 0.035, so the rails bed slightly into them with no gap.
  for (int i = 0; i < 18; ++i) {
    ground.Shape("Sleeper", PrimitiveType::Box, Paint{kWoodDark}, {0, 0.02f, -8.5f + static_cast<float>(i)},
                 {0.8f, 0.04f, 0.18f});
  }
  ground.Shape("RailLeft", PrimitiveType::Box, Paint{kChrome, nullptr, {1, 1}, 0.8f}, {-0.25f, 0.06f, 0},
               {0.05f, 0.05f, kLaneLength});
  ground.Shape("RailRight", PrimitiveType::Box, Paint{kChrome, nullptr, {1, 1}, 0.8f}, {0.25f, 0.06f, 0},
               {0.05f, 0.05f, kLaneLength});
}

namespace {
// `halfLength` is the distance from the model's middle to each axle, not half the body. The centre
// height equals the radius, 0.12, so the wheels touch y 0; the turn about Z lays the axle along X.
void Wheels(ModelBuilder& car, float halfLength) {
  const Paint tyre{kRubber, nullptr, {1, 1}, 0.2f};
  const std::array<Vec3, 4> spots{Vec3{-0.33f, 0.12f, halfLength}, Vec3{0.33f, 0.12f, halfLength},
                                  Vec3{-0.33f, 0.12f, -halfLength}, Vec3{0.33f, 0.12f, -halfLength}};
  for (const Vec3& at : spots) car.Part("Wheel", kit::Cylinder(0.12f, 0.12f, 0.1f), tyre, at, {0, 0, 90});
}
}  // namespace

// Body, cabin and roof overlap a little in height (the body ends at 0.4, the cabin starts at
// 0.37), so no gap shows. CarTemplate's deadly block is sized by hand, 1.0 long against this
// body's 1.1: resize both together.
GameObject& Car(platform::Scene& scene, platform::Transform& parent, Color paint) {
  ModelBuilder car(scene, &parent, "Car");
  const Paint body{paint, nullptr, {1, 1}, 0.7f};
  car.Part("Body", kit::RoundedBox({0.62f, 0.28f, 1.1f}, 0.08f), body, {0, 0.26f, 0});
  car.Part("Cabin", kit::RoundedBox({0.5f, 0.22f, 0.56f}, 0.07f), Paint{kGlass, nullptr, {1, 1}, 0.9f},
           {0, 0.48f, -0.06f});
  car.Part("Roof", kit::RoundedBox({0.52f, 0.05f, 0.5f}, 0.02f), body, {0, 0.6f, -0.06f});
  Wheels(car, 0.34f);
  const Paint light{kToyYellow, nullptr, {1, 1}, 0.5f, 0.7f};
  car.Part("LightLeft", kit::RoundedBox({0.12f, 0.07f, 0.03f}, 0.02f), light, {-0.2f, 0.3f, 0.55f});
  car.Part("LightRight", kit::RoundedBox({0.12f, 0.07f, 0.03f}, 0.02f), light, {0.2f, 0.3f, 0.55f});
  models::BlobShadow(scene, car.root().transform(), {0.8f, 1.3f});
  return car.root();
}

GameObject& Truck(platform::Scene& scene, platform::Transform& parent, Color paint) {
  ModelBuilder truck(scene, &parent, "Truck");
  truck.Part("Cab", kit::RoundedBox({0.66f, 0.6f, 0.6f}, 0.08f), Paint{paint, nullptr, {1, 1}, 0.7f},
             {0, 0.42f, 0.75f});
  truck.Part("Window", kit::RoundedBox({0.58f, 0.2f, 0.04f}, 0.02f), Paint{kGlass, nullptr, {1, 1}, 0.9f},
             {0, 0.56f, 1.05f});
  truck.Part("Box", kit::RoundedBox({0.7f, 0.72f, 1.4f}, 0.05f), Paint{kWhitePaint, nullptr, {1, 1}, 0.3f},
             {0, 0.5f, -0.3f});
  Wheels(truck, 0.75f);
  models::BlobShadow(scene, truck.root().transform(), {0.9f, 2.4f});
  return truck.root();
}

GameObject& Log(platform::Scene& scene, platform::Transform& parent, float length) {
  ModelBuilder log(scene, &parent, "Log");
  // A cylinder grows from its base, so it starts at -length/2 and the turn about X sends it
  // towards +Z. For the two-segment log, length 1.9, it runs from -0.95 to 0.95.
  log.Part("Trunk", kit::Cylinder(0.28f, 0.28f, length, 14), Paint{kWoodLight, "wood", {1, 3}},
           {0, -0.12f, -length / 2}, {90, 0, 0});
  // The discs sit 0.005 beyond the trunk's ends, as faces in the same plane would flicker. Being
  // narrower than the trunk, they leave a rim of bark.
  log.Part("EndFront", kit::Disc(0.24f), Paint{kCushion, "wood"}, {0, -0.12f, length / 2 + 0.005f},
           {90, 0, 0});
  log.Part("EndBack", kit::Disc(0.24f), Paint{kCushion, "wood"}, {0, -0.12f, -length / 2 - 0.005f},
           {-90, 0, 0});
  return log.root();
}

// From -3.35 to 3.4 along Z, just inside the 7-long deadly block of TrainTemplate. The undersides
// are at y 0.1, clear of the rails' top at 0.085.
GameObject& Train(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder train(scene, &parent, "Train");
  train.Part("Engine", kit::RoundedBox({0.7f, 0.8f, 2.2f}, 0.1f), Paint{kToyRed, nullptr, {1, 1}, 0.7f},
             {0, 0.5f, 2.3f});
  train.Part("Chimney", kit::Cylinder(0.12f, 0.16f, 0.35f), Paint{kRubber}, {0, 0.9f, 3.0f});
  train.Part("Wagon0", kit::RoundedBox({0.7f, 0.7f, 2.1f}, 0.08f), Paint{kToyBlue, nullptr, {1, 1}, 0.6f},
             {0, 0.45f, 0});
  train.Part("Wagon1", kit::RoundedBox({0.7f, 0.7f, 2.1f}, 0.08f), Paint{kToyYellow, nullptr, {1, 1}, 0.6f},
             {0, 0.45f, -2.3f});
  return train.root();
}

GameObject& Tree(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder tree(scene, &parent, "Tree");
  tree.Part("Trunk", kit::Cylinder(0.1f, 0.08f, 0.4f), Paint{kWoodDark, "wood"}, {0, 0, 0});
  // TreeAt finds this part by the name "Crown" to tint it; under another name the tint would be
  // skipped without an error. Its lower end, at y 0.3, hides the trunk's top at 0.4.
  tree.Part("Crown", kit::Capsule(0.34f, 0.9f), Paint{kLeaf, nullptr, {1, 1}, 0.2f}, {0, 0.75f, 0});
  models::BlobShadow(scene, tree.root().transform(), {0.7f, 0.7f});
  return tree.root();
}

GameObject& Coin(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder coin(scene, &parent, "Coin");
  // Starting at z -0.03 centres the 0.06 thickness on the pickup once the cylinder is turned to
  // lie along Z.
  coin.Part("Coin", kit::Cylinder(0.2f, 0.2f, 0.06f), Paint{kGold, nullptr, {1, 1}, 0.9f, 0.2f},
            {0, 0.3f, -0.03f}, {90, 0, 0});
  return coin.root();
}

GameObject& Star(platform::Scene& scene, platform::Transform& parent) {
  std::array<platform::Vec2, 10> outline{};
  // Ten points 36 degrees apart, tips at radius 0.3 alternating with notches at 0.13. Point 0 is
  // at 90 degrees, (0, 0.3), so one tip points straight up; point 1, at 126 degrees, is the notch
  // to its left.
  for (int i = 0; i < 10; ++i) {
    const float angle = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
    const float r = i % 2 == 0 ? 0.3f : 0.13f;
    outline[static_cast<std::size_t>(i)] = {r * std::cos(angle), r * std::sin(angle)};
  }
  ModelBuilder star(scene, &parent, "Star");
  star.Part("Star", kit::Extrusion(outline, 0.1f), Paint{kToyPink, nullptr, {1, 1}, 0.8f, 0.3f},
            {0, 0.4f, 0});
  return star.root();
}

GameObject& WarningLamp(platform::Scene& scene, platform::Transform& parent) {
  ModelBuilder lamp(scene, &parent, "WarningLamp");
  lamp.Part("Post", kit::Cylinder(0.04f, 0.04f, 0.8f), Paint{kChrome}, {0, 0, 0});
  // Kept apart from the post because BuildRail finds "Lamp" by name, switches it off and hands it
  // to the lane as its warning effect, while the post stays in view.
  lamp.Part("Lamp", kit::Capsule(0.12f, 0.24f), Paint{kToyRed, nullptr, {1, 1}, 0.6f, 0.9f}, {0, 0.9f, 0});
  return lamp.root();
}

}  // namespace scenes::hop_models
