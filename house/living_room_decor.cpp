// The living room's decorations.
#include "house/living_room_decor.h"

#include <string>
#include <string_view>

#include "house/item_models.h"
#include "models/palette.h"
#include "pet/pet_belongings.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace scenes {
namespace {

// Show and the item list meet only through this name, so a change in the list has to be repeated
// here.
constexpr std::string_view kWallpaper = "WallpaperMint";

}  // namespace

void LivingRoomDecor::Start() {
  Show();
}

void LivingRoomDecor::Update() {
  // Comparing one counter keeps a frame without changes from touching the models or the walls.
  if (seen_ != belongings::Changes()) Show();
}

void LivingRoomDecor::Show() {
  seen_ = belongings::Changes();
  for (auto& [item, model] : pieces) {
    // A reference can come back empty, so that entry is skipped and the rest are still updated.
    if (platform::GameObject* go = model.get()) go->SetActive(belongings::IsPlaced(*item));
  }
  const PetItem* wallpaper = FindPetItem(kWallpaper);
  // An item missing from the list counts as not placed, which leaves the plain wall colour.
  const bool mint = wallpaper && belongings::IsPlaced(*wallpaper);
  for (auto& wall : walls) {
    // The wallpaper's pattern stays; its colour changes.
    if (platform::MeshRenderer* w = wall.get()) {
      // Both cases write a colour, so taking the wallpaper down restores kWall.
      w->material().SetColor(mint ? models::palette::kMint : models::palette::kWall);
    }
  }
}

void BuildLivingRoomDecor(platform::Scene& scene, float backWall) {
  auto* decor = scene.CreateGameObject("LivingRoomDecor").AddComponent<LivingRoomDecor>();
  struct Place {
    const char* item;
    platform::Vec3 at;
  };
  // Clear of the pet, the sofa and the props the entrance brings in.
  const Place places[] = {{"Plant", {2.35f, 0, backWall - 0.45f}}, {"RugStar", {-2.3f, 0, 1.2f}}};
  for (const Place& place : places) {
    const PetItem* item = FindPetItem(place.item);
    if (!item) continue;
    platform::GameObject& spot = scene.CreateGameObject(std::string("Placed") + item->name);
    spot.transform().SetPosition(place.at);
    ItemModel(scene, *item, spot.transform(), (std::string("Placed") + item->name + "Model").c_str());
    // Hidden until Start calls Show, which reveals it if it is placed.
    spot.SetActive(false);
    // The item's address is kept, so the list entry has to outlive this component.
    decor->pieces.emplace_back(item, platform::Ref<platform::GameObject>(spot));
  }
  // The room shell has to be built before this call; without "Room" the wall list stays empty and
  // Show recolours nothing.
  if (platform::GameObject* room = scene.Find("Room")) {
    for (const char* wall : {"BackWall", "WallLeft", "WallRight"}) {
      if (platform::Transform* w = room->transform().Find(wall)) {
        decor->walls.emplace_back(w->gameObject().GetComponent<platform::MeshRenderer>());
      }
    }
  }
}

}  // namespace scenes
