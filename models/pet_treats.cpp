// The store's models.
#include "models/pet_treats.h"

#include <cmath>
#include <vector>

#include "models/model_kit.h"
#include "models/palette.h"

namespace models {

namespace kit = platform::mesh_kit;
using namespace palette;
using platform::Color;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec2;
using platform::Vec3;

namespace {

// A five-pointed star `outer` to its tips and `inner` to its notches, in the XY plane.
std::vector<Vec2> StarOutline(float outer, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Starts straight up at 90 degrees and steps by 36, tips and notches by turns. With outer 0.5
    // and inner 0.225, i = 0 gives the tip (0, 0.5) and i = 1 the notch at 126 degrees, about
    // (-0.132, 0.182). The first point is not repeated at the end.
    const float angle = platform::kPi / 2 + static_cast<float>(i) * platform::kPi / 5;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  return points;
}

}  // namespace

GameObject& Apple(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder apple(scene, &parent, name);
  // A sphere is placed by its centre, so half its height, 0.14, rests the fruit on y 0.
  apple.Shape("Fruit", PrimitiveType::Sphere, Paint{kToyRed, nullptr, {1, 1}, 0.7f}, {0, 0.14f, 0},
              {0.3f, 0.28f, 0.3f});
  // A cylinder is placed by the middle of its base. Starting at 0.26, below the fruit's top at
  // 0.28, the stalk leaves no gap as it leans towards +X, the leaf's side.
  apple.Part("Stalk", kit::Cylinder(0.012f, 0.008f, 0.08f), Paint{kWoodDark}, {0, 0.26f, 0}, {0, 0, -12});
  apple.Shape("Leaf", PrimitiveType::Sphere, Paint{kLeaf, nullptr, {1, 1}, 0.3f}, {0.05f, 0.31f, 0},
              {0.1f, 0.025f, 0.05f}, {0, 0, 25});
  BlobShadow(scene, apple.root().transform(), {0.32f, 0.32f});
  return apple.root();
}

// Stacks the layers from the plate up, each height worked out from the layer below: the lower
// sponge runs from 0.02 to 0.12, the cream to 0.15, the upper sponge to 0.23. Changing one
// thickness means moving everything above it.
GameObject& Cake(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder cake(scene, &parent, name);
  cake.Part("Plate", kit::Cylinder(0.2f, 0.22f, 0.02f, 32), Paint{kWhitePaint, nullptr, {1, 1}, 0.6f},
            {0, 0, 0});
  const Paint sponge{Color(0.93f, 0.74f, 0.48f)};
  cake.Part("Sponge", kit::Cylinder(0.16f, 0.16f, 0.1f, 32), sponge, {0, 0.02f, 0});
  cake.Part("Cream", kit::Cylinder(0.165f, 0.165f, 0.03f, 32), Paint{kCream}, {0, 0.12f, 0});
  cake.Part("Sponge", kit::Cylinder(0.16f, 0.16f, 0.08f, 32), sponge, {0, 0.15f, 0});
  // Starts 0.005 inside the sponge and is wider than it, so the two surfaces do not fall together.
  cake.Part("Icing", kit::Cylinder(0.17f, 0.165f, 0.035f, 32), Paint{kToyPink, nullptr, {1, 1}, 0.5f},
            {0, 0.225f, 0});
  cake.Shape("Cherry", PrimitiveType::Sphere, Paint{kToyRed, nullptr, {1, 1}, 0.9f}, {0, 0.29f, 0},
             {0.07f, 0.07f, 0.07f});
  BlobShadow(scene, cake.root().transform(), {0.5f, 0.5f});
  return cake.root();
}

// Worn rather than stood on a surface, so unlike Apple and Cake it gets no BlobShadow.
GameObject& Cap(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder cap(scene, &parent, name);
  const Paint cloth{kToyBlue, "fabric", {2, 2}, 0.2f};
  // A crown of cloth rounded off on top; the head fills it from below.
  cap.Part("Dome", kit::Cylinder(0.4f, 0.34f, 0.14f, 32), cloth, {0, 0, 0});
  // Centred on the dome's upper edge and as wide as it, 0.68 for a radius of 0.34, so the cloth
  // runs on without a step. It reaches 0.14 + 0.12 = 0.26, where the button sits.
  cap.Shape("Top", PrimitiveType::Sphere, cloth, {0, 0.14f, 0}, {0.68f, 0.24f, 0.68f});
  cap.Part("Brim", kit::RoundedBox({0.56f, 0.03f, 0.32f}, 0.012f), Paint{kToyRed, nullptr, {1, 1}, 0.3f},
           {0, 0.02f, -0.38f}, {-8, 0, 0});
  cap.Shape("Button", PrimitiveType::Sphere, Paint{kToyRed}, {0, 0.26f, 0}, {0.08f, 0.05f, 0.08f});
  return cap.root();
}

GameObject& Crown(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder crown(scene, &parent, name);
  const Paint gold{kGold, nullptr, {1, 1}, 0.95f};
  crown.Part("Band", kit::Cylinder(0.22f, 0.23f, 0.13f, 32), gold, {0, 0, 0});
  const char* points[] = {"Point0", "Point1", "Point2", "Point3", "Point4"};
  for (int i = 0; i < 5; ++i) {
    // Spread over the front half, where the camera sees them.
    const float angle = platform::kPi * (0.1f + 0.2f * static_cast<float>(i));
    // The angles are 18, 54, 90, 126 and 162 degrees. The sine is negated because the front is -Z,
    // so Point2 stands at (0, 0.12, -0.2). The foot is sunk 0.01 below the band's top edge.
    crown.Part(points[i], kit::Cylinder(0.055f, 0, 0.17f, 12), gold,
               {0.2f * std::cos(angle), 0.12f, -0.2f * std::sin(angle)});
    crown.Shape("Tip", PrimitiveType::Sphere, gold, {0.2f * std::cos(angle), 0.3f, -0.2f * std::sin(angle)},
                {0.04f, 0.04f, 0.04f});
  }
  crown.Shape("Jewel", PrimitiveType::Sphere, Paint{kToyRed, nullptr, {1, 1}, 1.0f, 0.3f},
              {0, 0.065f, -0.23f}, {0.07f, 0.07f, 0.03f});
  return crown.root();
}

GameObject& Bow(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder bow(scene, &parent, name);
  const Paint satin{kToyPink, nullptr, {1, 1}, 0.7f};
  // Two cones, tips at the knot, lying along X.
  bow.Part("LoopLeft", kit::Cylinder(0, 0.1f, 0.2f, 16), satin, {-0.02f, 0, 0}, {0, 0, 90}, {1, 1, 0.5f});
  // The base radius is 0, so the cone's tip is at the given position, inside the knot, and it
  // opens towards +X; LoopLeft turns the other way. Halving Z flattens the loop from front to
  // back.
  bow.Part("LoopRight", kit::Cylinder(0, 0.1f, 0.2f, 16), satin, {0.02f, 0, 0}, {0, 0, -90}, {1, 1, 0.5f});
  bow.Part("Knot", kit::RoundedBox({0.08f, 0.09f, 0.07f}, 0.025f), Paint{kToyRed, nullptr, {1, 1}, 0.6f},
           {0, 0, -0.01f});
  return bow.root();
}

GameObject& StarRug(platform::Scene& scene, platform::Transform& parent, float size, const char* name) {
  ModelBuilder rug(scene, &parent, name);
  // For a size of 1 the border's tips reach 0.5 and the star's 0.41, which leaves a blue edge.
  const float r = size / 2;
  // Outlines lie in XY; turned about X they lie on the floor.
  rug.Part("Border", kit::Extrusion(StarOutline(r, r * 0.45f), 0.01f), Paint{kToyBlue, "rug", {2, 2}},
           {0, 0.006f, 0}, {90, 0, 0});
  // As thick as the border but 0.006 higher, so the gold shows above it instead of flickering
  // against it.
  rug.Part("Star", kit::Extrusion(StarOutline(r * 0.82f, r * 0.37f), 0.01f), Paint{kGold, "rug", {2, 2}},
           {0, 0.012f, 0}, {90, 0, 0});
  return rug.root();
}

GameObject& WallpaperRoll(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder roll(scene, &parent, name);
  const Paint paper{kMint, "wallpaper", {1, 1}};
  // The roll lies along X, a length of it hangs down in front.
  roll.Part("Roll", kit::Cylinder(0.1f, 0.1f, 0.5f, 24), paper, {-0.25f, 0.3f, 0}, {0, 0, -90});
  roll.Part("Core", kit::Cylinder(0.04f, 0.04f, 0.51f, 12), Paint{kWoodLight}, {-0.255f, 0.3f, 0},
            {0, 0, -90});
  // Hangs from the height of the roll's axis down to y 0, at the roll's front: 0.1 is its radius.
  roll.Part("Sheet", kit::RoundedBox({0.48f, 0.3f, 0.01f}, 0.004f), paper, {0, 0.15f, -0.1f});
  BlobShadow(scene, roll.root().transform(), {0.6f, 0.3f});
  return roll.root();
}

GameObject& ThoughtBubble(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder bubble(scene, &parent, name);
  const Paint cloud{Color::White(), nullptr, {1, 1}, 0.1f, 0.5f};
  // Its front reaches z -0.05 and that of the puffs only -0.02, so the middle stays smooth for
  // what is shown on it.
  bubble.Shape("Cloud", PrimitiveType::Sphere, cloud, {0, 0, 0.05f}, {0.62f, 0.5f, 0.2f});
  const Vec3 puffs[] = {
      {-0.25f, 0.05f, 0.08f}, {0.25f, 0.04f, 0.08f}, {-0.1f, 0.18f, 0.08f}, {0.12f, 0.17f, 0.08f}};
  const char* names[] = {"Puff0", "Puff1", "Puff2", "Puff3"};
  for (int i = 0; i < 4; ++i)
    bubble.Shape(names[i], PrimitiveType::Sphere, cloud, puffs[i], {0.3f, 0.3f, 0.2f});
  bubble.Shape("Trail0", PrimitiveType::Sphere, cloud, {-0.32f, -0.28f, 0.05f}, {0.11f, 0.11f, 0.08f});
  bubble.Shape("Trail1", PrimitiveType::Sphere, cloud, {-0.42f, -0.4f, 0.05f}, {0.06f, 0.06f, 0.05f});
  return bubble.root();
}

}  // namespace models
