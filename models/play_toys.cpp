// Play prop models.
#include "models/play_toys.h"

#include "models/model_kit.h"
#include "models/palette.h"

namespace models {

namespace kit = platform::mesh_kit;
using namespace palette;
using platform::GameObject;
using platform::PrimitiveType;

GameObject& StripedBall(platform::Scene& scene, platform::Transform& parent, float diameter,
                        const char* name) {
  ModelBuilder ball(scene, &parent, name);
  const float r = diameter / 2;
  ball.Shape("Rubber", PrimitiveType::Sphere, Paint{kToyRed, nullptr, {1, 1}, 0.8f}, {0, 0, 0},
             {diameter, diameter, diameter});
  const Paint stripe{kWhitePaint, nullptr, {1, 1}, 0.8f};
  ball.Part("StripeAround", kit::Torus(r * 0.98f, r * 0.12f), stripe, {0, 0, 0});
  ball.Part("StripeAcross", kit::Torus(r * 0.98f, r * 0.12f), Paint{kToyYellow, nullptr, {1, 1}, 0.8f},
            {0, 0, 0}, {90, 0, 0});
  return ball.root();
}

GameObject& FrisbeeDisc(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder disc(scene, &parent, name);
  disc.Part("Disc", kit::Cylinder(0.18f, 0.16f, 0.04f, 32), Paint{kToyBlue, nullptr, {1, 1}, 0.7f},
            {0, -0.02f, 0});
  disc.Part("Rim", kit::Torus(0.17f, 0.018f), Paint{kToyYellow, nullptr, {1, 1}, 0.7f}, {0, 0.0f, 0});
  disc.Part("Dot", kit::Disc(0.06f), Paint{kWhitePaint}, {0, 0.022f, 0});
  return disc.root();
}

GameObject& JackToy(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder jack(scene, &parent, name);
  jack.Part("Spring", kit::Cylinder(0.04f, 0.04f, 0.14f, 12), Paint{kChrome, nullptr, {1, 1}, 0.9f},
            {0, 0, 0});
  jack.Shape("Head", PrimitiveType::Sphere, Paint{kToyYellow, nullptr, {1, 1}, 0.4f}, {0, 0.2f, 0},
             {0.16f, 0.16f, 0.16f});
  jack.Shape("EyeLeft", PrimitiveType::Sphere, Paint{kRubber}, {-0.035f, 0.22f, -0.07f},
             {0.03f, 0.03f, 0.02f});
  jack.Shape("EyeRight", PrimitiveType::Sphere, Paint{kRubber}, {0.035f, 0.22f, -0.07f},
             {0.03f, 0.03f, 0.02f});
  jack.Shape("Nose", PrimitiveType::Sphere, Paint{kToyRed, nullptr, {1, 1}, 0.6f}, {0, 0.19f, -0.08f},
             {0.035f, 0.035f, 0.035f});
  jack.Part("Hat", kit::Cylinder(0.07f, 0.0f, 0.1f, 16), Paint{kToyGreen}, {0, 0.27f, 0});
  return jack.root();
}

GameObject& DeskLamp(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder lamp(scene, &parent, name);
  lamp.Part("Base", kit::Cylinder(0.08f, 0.07f, 0.03f, 20), Paint{kToyPink, nullptr, {1, 1}, 0.5f},
            {0, 0, 0});
  lamp.Part("Stem", kit::Cylinder(0.012f, 0.012f, 0.2f, 8), Paint{kChrome, nullptr, {1, 1}, 0.9f},
            {0, 0.03f, 0});
  lamp.Part("Shade", kit::Cylinder(0.1f, 0.05f, 0.11f, 20), Paint{kLampShade, "fabric", {2, 1}},
            {0, 0.2f, 0});
  GameObject& glow =
      lamp.Shape("Glow", PrimitiveType::Sphere, Paint{Color(1.0f, 0.92f, 0.55f), nullptr, {1, 1}, 0, 1},
                 {0, 0.2f, 0}, {0.09f, 0.09f, 0.09f});
  glow.SetActive(false);
  BlobShadow(scene, lamp.root().transform(), {0.22f, 0.22f});
  return lamp.root();
}

GameObject& PaperPlane(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder plane(scene, &parent, name);
  const Paint paper{kWhitePaint};
  plane.Shape("Fold", PrimitiveType::Box, Paint{Color(0.85f, 0.88f, 0.95f)}, {0, 0, 0}, {0.03f, 0.06f, 0.5f});
  plane.Shape("WingLeft", PrimitiveType::Box, paper, {-0.12f, 0.03f, -0.05f}, {0.24f, 0.01f, 0.36f},
              {0, -12, 8});
  plane.Shape("WingRight", PrimitiveType::Box, paper, {0.12f, 0.03f, -0.05f}, {0.24f, 0.01f, 0.36f},
              {0, 12, -8});
  return plane.root();
}

GameObject& Spotlight(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder light(scene, &parent, name);
  light.Part("Pool", kit::Disc(0.7f), Paint{Color(1.0f, 0.95f, 0.6f, 0.55f), nullptr, {1, 1}, 0, 1},
             {0, 0.01f, 0});
  light.Part("Ring", kit::Torus(0.7f, 0.03f), Paint{kToyYellow, nullptr, {1, 1}, 0.5f, 0.8f}, {0, 0.02f, 0});
  return light.root();
}

}  // namespace models
