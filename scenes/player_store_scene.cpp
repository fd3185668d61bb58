// The store: a counter with a few toys on it and their price tags, the purse in the corner, and a button
// (and the back key) back to the house.
#include "scenes/player_store_scene.h"

#include <array>
#include <string>

#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "scenes/back_key.h"
#include "scenes/hub_widgets.h"
#include "scenes/menu_widgets.h"
#include "scenes/shell_ui.h"
#include "shell/scene_names.h"

namespace scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;

struct Ware {
  const char* name;
  PrimitiveType shape;
  Vec3 position;
  Vec3 scale;
  Color color;
  const char* price;
};

// Laid out on the counter from left to right; the tags sit under them on the screen.
constexpr std::array<Ware, 4> kWares{{
    {"WareBall",
     PrimitiveType::Sphere,
     {-3.0f, 1.45f, 0},
     {0.7f, 0.7f, 0.7f},
     Color(0.95f, 0.75f, 0.1f),
     "Ball  50"},
    {"WareFrisbee",
     PrimitiveType::Cylinder,
     {-1.0f, 1.2f, 0},
     {0.9f, 0.05f, 0.9f},
     Color(0.3f, 0.6f, 0.95f),
     "Frisbee  80"},
    {"WareCar",
     PrimitiveType::Box,
     {1.0f, 1.35f, 0},
     {1.1f, 0.5f, 0.6f},
     Color(0.85f, 0.2f, 0.2f),
     "Toy car  150"},
    {"WareBed",
     PrimitiveType::Box,
     {3.0f, 1.3f, 0},
     {1.3f, 0.4f, 0.8f},
     Color(0.7f, 0.45f, 0.75f),
     "Cushion  120"},
}};

GameObject& Shape(platform::Scene& scene, const char* name, PrimitiveType shape, Vec3 position, Vec3 scale,
                  Color color) {
  GameObject& go = scene.CreateGameObject(name);
  go.transform().SetPosition(position);
  go.transform().SetLocalScale(scale);
  auto* mesh = go.AddComponent<platform::MeshRenderer>();
  mesh->shape = shape;
  mesh->material().SetColor(color);
  return go;
}

}  // namespace

void BuildPlayerStoreScene(platform::Scene& scene) {
  GameObject& camera = shell_ui::AddMainCamera(scene, Color(0.98f, 0.9f, 0.8f, 1));
  camera.transform().SetPosition({0, 2.2f, -8});
  camera.transform().SetEulerAngles({8, 0, 0});
  Shape(scene, "Floor", PrimitiveType::Plane, {0, 0, 2}, {4, 1, 3}, Color(0.6f, 0.45f, 0.35f));
  Shape(scene, "BackWall", PrimitiveType::Quad, {0, 3, 4}, {20, 8, 1}, Color(0.95f, 0.85f, 0.7f));
  Shape(scene, "Counter", PrimitiveType::Box, {0, 0.5f, 0}, {9, 1, 1.6f}, Color(0.55f, 0.35f, 0.22f));
  Shape(scene, "CounterTop", PrimitiveType::Box, {0, 1.03f, 0}, {9.2f, 0.06f, 1.7f},
        Color(0.85f, 0.7f, 0.5f));
  Shape(scene, "Awning", PrimitiveType::Box, {0, 4.6f, 1}, {10, 0.4f, 1}, Color(0.9f, 0.35f, 0.35f));
  for (const Ware& ware : kWares) Shape(scene, ware.name, ware.shape, ware.position, ware.scale, ware.color);

  GameObject& root = shell_ui::AddToolkitRoot(scene);
  const Color ink(0.3f, 0.2f, 0.1f, 1);
  hub_widgets::Caption(scene, root, "StoreTitle", "Pompom's Store", {0, 300}, {600, 60}, 44, ink, 4);
  for (std::size_t i = 0; i < kWares.size(); ++i) {
    hub_widgets::Caption(scene, root, std::string(kWares[i].name) + " Price", kWares[i].price,
                         {-235 + 157 * static_cast<float>(i), -150}, {150, 40}, 22, ink, 4);
  }
  hub_widgets::Caption(scene, root, "StoreNote", "Earn coins in the mini-games.", {0, -220}, {700, 40}, 24,
                       ink, 4);

  // The purse, top right.
  GameObject& purse = scene.CreateGameObject("Purse", &root.transform());
  auto* coin = purse.AddComponent<platform::UISprite>();
  coin->rect.SetAnchored({1, 1}, {56, 56}, {-170, -50});
  coin->spriteName = "coin";
  hub_widgets::Caption(scene, root, "CoinsLabel", std::to_string(PlayerPrefsKey::GetGameCoins()), {540, 310},
                       {160, 56}, 36, ink, 4);

  platform::UIButton& back =
      shell_ui::AddButton(scene, root, "BackButton", "Back to the house", {-480, 300}, {260, 70}, {});
  back.onClick.push_back([&engine = scene.engine()] { engine.LoadScene(SceneNames::kGameScene); });
  scene.CreateGameObject("BackKey").AddComponent<BackKey>()->scene = SceneNames::kGameScene;
}

}  // namespace scenes
