// Play prop models.
#include "models/play_toys.h"

#include "models/model_kit.h"
#include "models/palette.h"
#include "models/wheels.h"

namespace models {

namespace kit = platform::mesh_kit;
using namespace palette;
using platform::GameObject;
using platform::PrimitiveType;

// Every size is a share of the radius, so the ball keeps its look at any diameter. It flies, so it
// gets no BlobShadow.
GameObject& StripedBall(platform::Scene& scene, platform::Transform& parent, float diameter,
                        const char* name) {
  ModelBuilder ball(scene, &parent, name);
  const float r = diameter / 2;
  ball.Shape("Rubber", PrimitiveType::Sphere, Paint{kToyRed, nullptr, {1, 1}, 0.8f}, {0, 0, 0},
             {diameter, diameter, diameter});
  const Paint stripe{kWhitePaint, nullptr, {1, 1}, 0.8f};
  // A ring lies flat until turned. Its radius is 0.98 of the ball's, so the tube is partly sunk
  // and the rest stands out as a raised stripe.
  ball.Part("StripeAround", kit::Torus(r * 0.98f, r * 0.12f), stripe, {0, 0, 0});
  ball.Part("StripeAcross", kit::Torus(r * 0.98f, r * 0.12f), Paint{kToyYellow, nullptr, {1, 1}, 0.8f},
            {0, 0, 0}, {90, 0, 0});
  return ball.root();
}

GameObject& FrisbeeDisc(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder disc(scene, &parent, name);
  // Cylinders grow up from their base, so -0.02 centres the 0.04 thick disc on the origin.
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
  // Reaches from 0.12 to 0.28, so the spring's end at 0.14 is hidden inside it.
  jack.Shape("Head", PrimitiveType::Sphere, Paint{kToyYellow, nullptr, {1, 1}, 0.4f}, {0, 0.2f, 0},
             {0.16f, 0.16f, 0.16f});
  // The eyes and the nose lie about 0.08 from the head's centre, which is its radius, so each is
  // half sunk in the face; resizing the head means moving them.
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
  // Lit: a bright bulb under a glowing shade, a halo on the wall behind and a pool of light on the shelf.
  // Discs face +Y; turned by -90 about X they face the room.
  ModelBuilder lit = lamp.Group("Glow", {0, 0, 0});
  GameObject& glow = lit.root();
  lit.Shape("Bulb", PrimitiveType::Sphere, Paint{Color(1.0f, 0.97f, 0.8f), nullptr, {1, 1}, 0, 1},
            {0, 0.19f, 0}, {0.07f, 0.07f, 0.07f});
  // Slightly larger than the shade all round, from 0.199 to 0.311 against 0.2 to 0.31, so it
  // covers the unlit one, which stays in place.
  lit.Part("LitShade", kit::Cylinder(0.104f, 0.054f, 0.112f, 20),
           Paint{Color(1.0f, 0.84f, 0.4f), "fabric", {2, 1}, 0, 1}, {0, 0.199f, 0});
  lit.Part("Halo", kit::Disc(0.34f), Paint{Color(1, 0.78f, 0.3f, 0.7f), "blob", {1, 1}, 0, 1},
           {0, 0.22f, 0.12f}, {-90, 0, 0});
  lit.Part("Pool", kit::Disc(0.26f), Paint{Color(1, 0.82f, 0.4f, 0.7f), "blob", {1, 1}, 0, 1},
           {0, 0.005f, 0});
  // The lamp starts dark. Activating Glow shows bulb, lit shade, halo and pool in one step, so
  // whatever belongs to the light must hang on lit, not on lamp.
  glow.SetActive(false);
  BlobShadow(scene, lamp.root().transform(), {0.22f, 0.22f});
  return lamp.root();
}

GameObject& PaperPlane(platform::Scene& scene, platform::Transform& parent, const char* name) {
  // A folded dart: two triangular wings in a shallow V over a keel, each wing with a red stripe printed
  // along its outer edge, resting on the keel's foot at the origin.
  ModelBuilder plane(scene, &parent, name);
  constexpr float kLength = 0.7f, kSpan = 0.24f, kKeel = 0.08f, kSheet = 0.006f;
  const Paint paper{kWhitePaint, nullptr, {1, 1}, 0.2f};
  // Outlines in XY: x across, y along the flight (+y the nose); turned by 90 about X they lie flat with
  // the nose along +Z.
  for (float side : {-1.0f, 1.0f}) {
    // The sign of side mirrors the outline: for 1 the nose is (0, 0.35), the tail (0, -0.35) and
    // the wing tip (0.24, -0.35).
    const platform::Vec2 wing[] = {{0, kLength / 2}, {0, -kLength / 2}, {side * kSpan, -kLength / 2}};
    // Shares the wing's tip; its other corners lie inside the wing and on its back edge, so the
    // print does not stick out.
    const platform::Vec2 stripe[] = {{side * kSpan * 0.55f, -kLength * 0.18f},
                                     {side * kSpan * 0.45f, -kLength * 0.5f},
                                     {side * kSpan, -kLength * 0.5f}};
    ModelBuilder sheet = plane.Group(side < 0 ? "WingLeft" : "WingRight", {0, kKeel, 0}, {0, 0, -side * 8});
    sheet.Part("Sheet", kit::Extrusion(wing, kSheet), paper, {0, 0, 0}, {90, 0, 0});
    // One sheet thickness above the wing, in the group's space, so it keeps to the paper however
    // the wing is tilted.
    sheet.Part("Stripe", kit::Extrusion(stripe, kSheet), Paint{kToyRed}, {0, kSheet, 0}, {90, 0, 0});
  }
  // Drawn side-on with the nose at +X; the turn by -90 about Y points it along +Z like the wings.
  // The lowest corner is at -0.08, which the lift by kKeel brings to y 0.
  const platform::Vec2 keel[] = {{kLength / 2, 0}, {-kLength / 2, 0}, {-kLength / 2, -kKeel}};
  plane.Part("Fold", kit::Extrusion(keel, kSheet), Paint{Color(0.85f, 0.88f, 0.95f)}, {0, kKeel, 0},
             {0, -90, 0});
  return plane.root();
}

GameObject& RideOnCar(platform::Scene& scene, platform::Transform& parent, const char* name) {
  // Long along X, its bonnet to -X; the open seat in the middle is where the rider's legs go, so the body
  // hides the rider's lower half from the side.
  ModelBuilder car(scene, &parent, name);
  const Paint body{kToyRed, nullptr, {1, 1}, 0.7f};
  car.Part("Body", kit::RoundedBox({1.8f, 0.46f, 1.1f}, 0.16f), body, {0, 0.4f, 0});
  car.Part("Bonnet", kit::RoundedBox({0.62f, 0.2f, 1.0f}, 0.09f), body, {-0.58f, 0.64f, 0});
  // A slab through the body: only 0.01 of it comes out on either side, and that makes the stripe.
  car.Part("Stripe", kit::RoundedBox({1.44f, 0.06f, 1.12f}, 0.03f), Paint{kWhitePaint, nullptr, {1, 1}, 0.6f},
           {0.04f, 0.5f, 0});
  car.Part("Windscreen", kit::RoundedBox({0.05f, 0.3f, 0.9f}, 0.02f),
           Paint{kGlass, nullptr, {1, 1}, 0.9f, 0.2f}, {-0.3f, 0.86f, 0}, {0, 0, -15});
  car.Part("SteeringWheel", kit::Torus(0.14f, 0.025f), Paint{kRubber, nullptr, {1, 1}, 0.4f},
           {-0.2f, 0.8f, 0}, {0, 0, 65});
  for (float z : {-0.56f, 0.56f}) {
    // The factor 0.6 puts the lights 0.336 either side of the middle. Turned by 90 about Z, they
    // grow from the body's front at -0.9 towards -X.
    car.Part(z < 0 ? "HeadLightLeft" : "HeadLightRight", kit::Cylinder(0.07f, 0.07f, 0.03f, 16),
             Paint{kToyYellow, nullptr, {1, 1}, 0.5f, 0.7f}, {-0.9f, 0.46f, z * 0.6f}, {0, 0, 90});
  }
  // Front and back follow X, and left is -Z. The z values are not mirrored, yet the sides balance
  // when a wheel 0.18 wide grows from its place towards +Z: -0.68 to -0.5 and 0.5 to 0.68.
  const WheelPlace wheels[] = {{"WheelFrontLeft", -0.56f, -0.68f},
                               {"WheelFrontRight", -0.56f, 0.5f},
                               {"WheelBackLeft", 0.56f, -0.68f},
                               {"WheelBackRight", 0.56f, 0.5f}};
  AddWheels(scene, car, 0.24f, 0.18f, wheels);
  BlobShadow(scene, car.root().transform(), {2.1f, 1.4f});
  return car.root();
}

GameObject& Spotlight(platform::Scene& scene, platform::Transform& parent, const char* name) {
  ModelBuilder light(scene, &parent, name);
  // Full emission keeps the pool bright whatever the room's light, and the alpha of 0.55 lets the
  // floor show through.
  light.Part("Pool", kit::Disc(0.7f), Paint{Color(1.0f, 0.95f, 0.6f, 0.55f), nullptr, {1, 1}, 0, 1},
             {0, 0.01f, 0});
  light.Part("Ring", kit::Torus(0.7f, 0.03f), Paint{kToyYellow, nullptr, {1, 1}, 0.5f, 0.8f}, {0, 0.02f, 0});
  return light.root();
}

}  // namespace models
