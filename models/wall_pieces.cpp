// Window and poster models.
#include "models/wall_pieces.h"

#include "models/model_kit.h"
#include "models/palette.h"
#include "platform/render/text_mesh.h"

namespace models {

namespace kit = platform::mesh_kit;
using namespace palette;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;

// Builds a wall window and a games poster out of simple shapes, each under a new root object whose
// reference is returned. Both work the same way: a ModelBuilder makes the root, then parts are
// layered from the wall outwards, a more negative z being nearer the room. Sizes across mostly
// scale with `size` while thicknesses are fixed, so a changed thickness means checking the z of
// the layers in front of it.
GameObject& Window(platform::Scene& scene, platform::Transform& parent, platform::Vec2 size,
                   const char* name) {
  ModelBuilder window(scene, &parent, name);
  const float w = size.x, h = size.y, bar = 0.08f, depth = 0.08f;
  // The sky glows a little, so the window reads as daylight whatever the room's light.
  window.Shape("Sky", PrimitiveType::Quad, Paint{kSky, nullptr, {1, 1}, 0, 0.6f}, {0, 0, -0.005f},
               {w - bar, h - bar, 1});
  const Paint cloud{kWhitePaint, nullptr, {1, 1}, 0, 0.7f};
  // The capsule stands along Y, so 90 degrees about Z lays it flat. The z scale of 0.1 thins its
  // 0.09 radius to 0.009, which keeps its front at -0.019, behind the fronts of the bars at
  // -0.048.
  window.Part("Cloud0", kit::Capsule(0.09f, 0.42f), cloud, {-w * 0.18f, h * 0.2f, -0.01f}, {0, 0, 90},
              {1, 1, 0.1f});
  window.Part("Cloud1", kit::Capsule(0.07f, 0.3f), cloud, {w * 0.22f, h * 0.05f, -0.01f}, {0, 0, 90},
              {1, 1, 0.1f});
  const Paint frame{kWhitePaint, nullptr, {1, 1}, 0.4f};
  // Centres sit half a bar inside the edge so the frame's outside is exactly `size`: with h = 1.2
  // the centre is at 0.56 and the top edge at 0.6.
  window.Part("FrameTop", kit::RoundedBox({w, bar, depth}, 0.02f), frame, {0, (h - bar) / 2, -depth / 2});
  window.Part("FrameBottom", kit::RoundedBox({w, bar, depth}, 0.02f), frame, {0, -(h - bar) / 2, -depth / 2});
  window.Part("FrameLeft", kit::RoundedBox({bar, h, depth}, 0.02f), frame, {-(w - bar) / 2, 0, -depth / 2});
  window.Part("FrameRight", kit::RoundedBox({bar, h, depth}, 0.02f), frame, {(w - bar) / 2, 0, -depth / 2});
  window.Part("BarAcross", kit::RoundedBox({w, bar * 0.5f, depth * 0.6f}, 0.01f), frame,
              {0, 0, -depth * 0.3f});
  window.Part("BarDown", kit::RoundedBox({bar * 0.5f, h, depth * 0.6f}, 0.01f), frame, {0, 0, -depth * 0.3f});
  // Its top touches the frame's bottom edge, and its back lies on the wall while it reaches 0.2
  // into the room.
  window.Part("Sill", kit::RoundedBox({w + 0.2f, 0.06f, 0.2f}, 0.02f), frame, {0, -h / 2 - 0.03f, -0.1f});
  // Curtains hang in folds: a few long flattened capsules side by side.
  const Paint curtain{kCurtain, "fabric", {1, 4}};
  const char* folds[] = {"Fold0", "Fold1", "Fold2"};
  for (const auto& [part, side] : {std::pair{"CurtainLeft", -1.0f}, std::pair{"CurtainRight", 1.0f}}) {
    ModelBuilder hang = window.Group(part, {side * (w / 2 + w * 0.05f), 0.05f, -0.12f});
    for (int i = 0; i < 3; ++i) {
      // Multiplying by `side` mirrors the offsets, so Fold0 is the fold nearest the window's
      // middle on both sides. Folds are 0.07w apart but 0.1w wide, so they overlap and leave no
      // gaps.
      hang.Part(folds[i], kit::Capsule(w * 0.05f, h + 0.3f), curtain,
                {side * w * 0.07f * static_cast<float>(i - 1), 0, 0}, {0, 0, 0}, {1, 1, 0.6f});
    }
  }
  return window.root();
}

GameObject& GamesPoster(platform::Scene& scene, platform::Transform& parent, platform::Vec2 size,
                        const char* label, const char* name) {
  ModelBuilder poster(scene, &parent, name);
  const float w = size.x, h = size.y;
  poster.Part("Frame", kit::RoundedBox({w, h, 0.05f}, 0.025f), Paint{kWoodDark, "wood", {1, 1}, 0.4f},
              {0, 0, -0.025f});
  // Spans z -0.045 to -0.065: sunk 0.005 into the frame's front, so the two faces never coincide.
  poster.Part("Paper", kit::RoundedBox({w - 0.1f, h - 0.1f, 0.02f}, 0.01f), Paint{Color(0.99f, 0.93f, 0.6f)},
              {0, 0, -0.055f});
  // A game pad in the upper part of the paper.
  ModelBuilder pad = poster.Group("Pad", {0, h * 0.13f, -0.075f});
  const Paint plastic{Color(0.45f, 0.3f, 0.75f), nullptr, {1, 1}, 0.6f};
  pad.Part("PadBody", kit::RoundedBox({w * 0.5f, h * 0.26f, 0.04f}, 0.05f), plastic, {0, 0, 0});
  pad.Part("PadGripLeft", kit::Capsule(w * 0.07f, h * 0.34f), plastic, {-w * 0.2f, -h * 0.1f, 0}, {0, 0, -25},
           {1, 1, 0.4f});
  pad.Part("PadGripRight", kit::Capsule(w * 0.07f, h * 0.34f), plastic, {w * 0.2f, -h * 0.1f, 0}, {0, 0, 25},
           {1, 1, 0.4f});
  const Paint white{kWhitePaint, nullptr, {1, 1}, 0.5f};
  pad.Part("PadCrossAcross", kit::RoundedBox({w * 0.12f, w * 0.04f, 0.02f}, 0.005f), white,
           {-w * 0.13f, 0, -0.025f});
  pad.Part("PadCrossDown", kit::RoundedBox({w * 0.04f, w * 0.12f, 0.02f}, 0.005f), white,
           {-w * 0.13f, 0, -0.025f});
  // Turned by -90 degrees about X, the cylinder runs along -Z from its origin, which lies on the
  // pad body's front face (-0.02), so the whole button stands out.
  pad.Part("PadButtonA", kit::Cylinder(w * 0.03f, w * 0.03f, 0.02f, 16),
           Paint{kToyRed, nullptr, {1, 1}, 0.7f}, {w * 0.15f, -w * 0.02f, -0.02f}, {-90, 0, 0});
  pad.Part("PadButtonB", kit::Cylinder(w * 0.03f, w * 0.03f, 0.02f, 16),
           Paint{kToyGreen, nullptr, {1, 1}, 0.7f}, {w * 0.09f, w * 0.04f, -0.02f}, {-90, 0, 0});
  GameObject& text = scene.CreateGameObject("Label", &poster.root().transform());
  // Just 0.005 in front of the paper's face at -0.065.
  text.transform().SetLocalPosition({0, -h * 0.3f, -0.07f});
  auto* mesh = text.AddComponent<platform::TextMesh>();
  mesh->text = label;
  mesh->color = Color(0.35f, 0.15f, 0.1f);
  mesh->characterSize = h * 0.22f;
  mesh->anchor = platform::TextAnchor::MiddleCenter;
  mesh->alignment = platform::TextLineAlignment::Center;
  return poster.root();
}

}  // namespace models
