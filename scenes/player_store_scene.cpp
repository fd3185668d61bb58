// The store: a counter with a few toys on it and their price tags, the purse in the corner, and a button
// (and the back key) back to the house.
#include "scenes/player_store_scene.h"

#include <string>

#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/scene_names.h"
#include "shell/widgets/back_key.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/menu_widgets.h"
#include "shell/widgets/shell_ui.h"

namespace scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;

// A piece of the shop: a primitive shape of one colour. Wares carry their price tag.
struct Piece {
  const char* name;
  PrimitiveType shape;
  Vec3 position;
  Vec3 scale;
  Color color;
  const char* price = nullptr;
};

const Piece kPieces[] = {
    {"Floor", PrimitiveType::Plane, {0, 0, 2}, {4, 1, 3}, Color(0.6f, 0.45f, 0.35f)},
    {"BackWall", PrimitiveType::Quad, {0, 3, 4}, {20, 8, 1}, Color(0.95f, 0.85f, 0.7f)},
    {"Counter", PrimitiveType::Box, {0, 0.5f, 0}, {9, 1, 1.6f}, Color(0.55f, 0.35f, 0.22f)},
    {"CounterTop", PrimitiveType::Box, {0, 1.03f, 0}, {9.2f, 0.06f, 1.7f}, Color(0.85f, 0.7f, 0.5f)},
    {"Awning", PrimitiveType::Box, {0, 4.6f, 1}, {10, 0.4f, 1}, Color(0.9f, 0.35f, 0.35f)},
    // The wares, on the counter from left to right; their tags sit under them on the screen.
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
    {"WareCushion",
     PrimitiveType::Box,
     {3.0f, 1.3f, 0},
     {1.3f, 0.4f, 0.8f},
     Color(0.7f, 0.45f, 0.75f),
     "Cushion  120"},
};

}  // namespace

void BuildPlayerStoreScene(platform::Scene& scene) {
  GameObject& camera = shell_ui::AddMainCamera(scene, Color(0.98f, 0.9f, 0.8f, 1));
  camera.transform().SetPosition({0, 2.2f, -8});
  camera.transform().SetEulerAngles({8, 0, 0});
  for (const Piece& piece : kPieces) {
    GameObject& go = scene.CreateGameObject(piece.name);
    go.transform().SetPosition(piece.position);
    go.transform().SetLocalScale(piece.scale);
    auto* mesh = go.AddComponent<platform::MeshRenderer>();
    mesh->shape = piece.shape;
    mesh->material().SetColor(piece.color);
  }

  GameObject& root = shell_ui::AddToolkitRoot(scene);
  const Color ink(0.3f, 0.2f, 0.1f, 1);
  // On the back wall under the awning, which the camera sees across the top of the screen.
  hub_widgets::Caption(scene, root, "StoreTitle", "Pompom's Store", {0, 200}, {600, 60}, 44, ink, 4);
  float tagX = -235;
  for (const Piece& piece : kPieces) {
    if (!piece.price) continue;
    hub_widgets::Caption(scene, root, std::string(piece.name) + " Price", piece.price, {tagX, -150},
                         {150, 40}, 22, ink, 4);
    tagX += 157;
  }
  hub_widgets::Caption(scene, root, "StoreNote", "Earn coins in the mini-games.", {0, -220}, {700, 40}, 24,
                       ink, 4);

  // The purse, top right.
  GameObject& purse = scene.CreateGameObject("Purse", &root.transform());
  auto* coin = purse.AddComponent<platform::UISprite>();
  coin->rect.SetAnchored({1, 1}, {56, 56}, {-170, -50});
  coin->spriteName = "coin";
  coin->symbol = platform::PictureSymbol::Coin;
  hub_widgets::Caption(scene, root, "CoinsLabel", std::to_string(PlayerPrefsKey::GetGameCoins()), {540, 310},
                       {160, 56}, 36, ink, 4);

  platform::UIButton& back =
      shell_ui::AddButton(scene, root, "BackButton", "Back to the house", {-480, 300}, {260, 70}, {});
  back.onClick.push_back([&engine = scene.engine()] { engine.LoadScene(SceneNames::kGameScene); });
  scene.CreateGameObject("BackKey").AddComponent<BackKey>()->scene = SceneNames::kGameScene;
}

}  // namespace scenes
