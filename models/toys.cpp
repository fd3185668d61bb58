// Toy models.
#include "models/toys.h"

#include <cmath>

#include "models/model_kit.h"
#include "models/palette.h"
#include "models/wheels.h"

namespace models {

namespace kit = platform::mesh_kit;
using namespace palette;
using platform::GameObject;
using platform::Vec3;

GameObject& ToyCar(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder car(scene, &parent, name);
  // Body, cabin and roof overlap in height, at 0.06 to 0.2, 0.18 to 0.3 and 0.285 to 0.315, so
  // their rounded edges leave no gaps.
  car.Part("Body", kit::RoundedBox({0.6f, 0.14f, 0.3f}, 0.05f), Paint{kToyRed, nullptr, {1, 1}, 0.7f},
           {0, 0.13f, 0});
  car.Part("Cabin", kit::RoundedBox({0.32f, 0.12f, 0.26f}, 0.04f), Paint{kGlass, nullptr, {1, 1}, 0.9f},
           {0.03f, 0.24f, 0});
  car.Part("Roof", kit::RoundedBox({0.3f, 0.03f, 0.27f}, 0.012f), Paint{kToyRed, nullptr, {1, 1}, 0.7f},
           {0.03f, 0.3f, 0});
  // The two sides balance when a wheel 0.07 wide grows from its place towards +Z: -0.19 to -0.12
  // and 0.12 to 0.19.
  const WheelPlace wheels[] = {{"WheelFrontLeft", -0.19f, -0.19f},
                               {"WheelFrontRight", -0.19f, 0.12f},
                               {"WheelBackLeft", 0.19f, -0.19f},
                               {"WheelBackRight", 0.19f, 0.12f}};
  AddWheels(scene, car, 0.075f, 0.07f, wheels);
  // The body's front face is at x -0.3, half of 0.6; the quarter turn makes the light stick out of
  // it towards -X.
  car.Part("HeadLight", kit::Cylinder(0.025f, 0.025f, 0.02f), Paint{kToyYellow, nullptr, {1, 1}, 0.5f, 0.6f},
           {-0.3f, 0.15f, -0.07f}, {0, 0, 90});
  BlobShadow(scene, car.root().transform(), {0.7f, 0.4f});
  return car.root();
}

GameObject& GiftBox(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder gift(scene, &parent, name);
  const Paint paper{kToyPink, nullptr, {1, 1}, 0.25f};
  const Paint ribbon{kToyYellow, nullptr, {1, 1}, 0.6f};
  gift.Part("Box", kit::RoundedBox({0.34f, 0.28f, 0.34f}, 0.015f), paper, {0, 0.14f, 0});
  gift.Part("Lid", kit::RoundedBox({0.38f, 0.08f, 0.38f}, 0.02f), paper, {0, 0.31f, 0});
  // The ribbons are slabs through box and lid. At 0.39 long and 0.36 high they come out 0.005 at
  // the sides of the 0.38 lid and 0.01 above it; a larger lid would swallow them.
  gift.Part("RibbonAcross", kit::RoundedBox({0.39f, 0.36f, 0.06f}, 0.01f), ribbon, {0, 0.18f, 0});
  gift.Part("RibbonAlong", kit::RoundedBox({0.06f, 0.36f, 0.39f}, 0.01f), ribbon, {0, 0.18f, 0});
  gift.Part("BowLeft", kit::Torus(0.05f, 0.018f), ribbon, {-0.05f, 0.39f, 0}, {0, 0, 60});
  gift.Part("BowRight", kit::Torus(0.05f, 0.018f), ribbon, {0.05f, 0.39f, 0}, {0, 0, -60});
  gift.Part("Knot", kit::RoundedBox({0.05f, 0.05f, 0.05f}, 0.02f), ribbon, {0, 0.37f, 0});
  BlobShadow(scene, gift.root().transform(), {0.5f, 0.5f});
  return gift.root();
}

GameObject& Trampoline(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder tramp(scene, &parent, name);
  // The mat's edge ends inside the rim's tube, which hides it.
  tramp.Part("Mat", kit::Disc(0.2f), Paint{kRubber, "fabric", {3, 3}}, {0, 0.17f, 0});
  tramp.Part("Rim", kit::Torus(0.21f, 0.03f), Paint{kToyBlue, nullptr, {1, 1}, 0.6f}, {0, 0.17f, 0});
  const char* legs[] = {"Leg0", "Leg1", "Leg2", "Leg3"};
  for (int i = 0; i < 4; ++i) {
    // Gives 45, 135, 225 and 315 degrees, so the first leg stands at about (0.134, 0, 0.134). The
    // legs end at 0.16, just under the mat.
    const float a = platform::kPi * (0.25f + 0.5f * static_cast<float>(i));
    tramp.Part(legs[i], kit::Cylinder(0.018f, 0.018f, 0.16f, 10), Paint{kChrome, nullptr, {1, 1}, 0.8f},
               {0.19f * std::cos(a), 0, 0.19f * std::sin(a)});
  }
  BlobShadow(scene, tramp.root().transform(), {0.55f, 0.55f});
  return tramp.root();
}

GameObject& Radio(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder radio(scene, &parent, name);
  const Paint case_{Color(0.25f, 0.62f, 0.6f), nullptr, {1, 1}, 0.5f};
  // The front face is at z -0.13, half the depth. The parts on it step forward, the grille at
  // -0.132, the window to -0.14 and the needle to -0.147, so that each shows in front of what is
  // behind it.
  radio.Part("Body", kit::RoundedBox({0.56f, 0.34f, 0.26f}, 0.06f), case_, {0, 0.17f, 0});
  // Discs face +Y; turned by -90 degrees about X they face the room.
  radio.Part("SpeakerGrille", kit::Disc(0.12f), Paint{Color(0.85f, 0.82f, 0.75f), "grille", {2, 2}},
             {-0.12f, 0.16f, -0.132f}, {-90, 0, 0});
  radio.Part("DialWindow", kit::RoundedBox({0.2f, 0.09f, 0.02f}, 0.01f),
             Paint{Color(0.98f, 0.88f, 0.55f), nullptr, {1, 1}, 0.3f, 0.7f}, {0.13f, 0.22f, -0.13f});
  radio.Part("Dial", kit::RoundedBox({0.006f, 0.07f, 0.01f}, 0.002f), Paint{kToyRed},
             {0.13f, 0.22f, -0.142f});
  radio.Part("Knob", kit::Cylinder(0.035f, 0.035f, 0.03f), Paint{kWhitePaint, nullptr, {1, 1}, 0.6f},
             {0.13f, 0.1f, -0.13f}, {-90, 0, 0});
  radio.Part("Antenna", kit::Cylinder(0.007f, 0.005f, 0.34f, 8), Paint{kChrome, nullptr, {1, 1}, 0.9f},
             {0.2f, 0.32f, 0.05f}, {0, 0, -25});
  // Sits at the antenna's far end: its foot plus the length 0.34 times the sine and cosine of the
  // 25 degree lean, about (0.344, 0.628). A new foot, length or angle has to be changed here too.
  // The corner radius is half the side, so the box is a ball.
  radio.Part("AntennaTip", kit::RoundedBox({0.025f, 0.025f, 0.025f}, 0.0125f),
             Paint{kChrome, nullptr, {1, 1}, 0.9f},
             {0.2f + 0.34f * std::sin(25 * platform::kDeg2Rad),
              0.32f + 0.34f * std::cos(25 * platform::kDeg2Rad), 0.05f});
  // Stood upright with its centre just under the body's top at 0.34, so only the upper half shows,
  // as an arch.
  radio.Part("Handle", kit::Torus(0.13f, 0.014f), Paint{kRubber, nullptr, {1, 1}, 0.4f}, {-0.05f, 0.33f, 0},
             {90, 0, 0});
  BlobShadow(scene, radio.root().transform(), {0.7f, 0.4f});
  return radio.root();
}

GameObject& WallSocket(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder socket(scene, &parent, name);
  socket.Part("Plate", kit::RoundedBox({0.26f, 0.26f, 0.04f}, 0.03f),
              Paint{kWhitePaint, nullptr, {1, 1}, 0.5f}, {0, 0, -0.02f});
  // No hole is cut: dark stubs start 0.002 in front of the plate's face at z -0.04.
  socket.Part("HoleLeft", kit::Cylinder(0.018f, 0.018f, 0.01f, 12), Paint{kHole}, {-0.05f, 0, -0.042f},
              {-90, 0, 0});
  socket.Part("HoleRight", kit::Cylinder(0.018f, 0.018f, 0.01f, 12), Paint{kHole}, {0.05f, 0, -0.042f},
              {-90, 0, 0});
  return socket.root();
}

}  // namespace models
