// The items' models from the model kit.
#include "house/item_models.h"

#include <string>
#include <string_view>

#include "models/furniture.h"
#include "models/pet_treats.h"
#include "models/toys.h"
#include "platform/core/log.h"

namespace scenes {
namespace {

// Maps a store item's name to the function that builds its model and to the model's span.
// ItemModel and ItemModelSpan both search this one table through LookOf, and each has its own
// fallback for an item that is not in it.
struct Look {
  const char* item;
  platform::GameObject& (*build)(platform::Scene&, platform::Transform&, const char*);
  float span;
};

// Fits StarRug, which also takes a width, to the table's function type. The 1.6 is repeated as the
// rug's span below.
platform::GameObject& RugModel(platform::Scene& scene, platform::Transform& parent, const char* name) {
  return models::StarRug(scene, parent, 1.6f, name);
}

constexpr Look kLooks[] = {
    {"Apple", models::Apple, 0.34f},
    {"Cake", models::Cake, 0.44f},
    {"Cap", models::Cap, 0.8f},
    {"Crown", models::Crown, 0.46f},
    {"Bow", models::Bow, 0.46f},
    {"Plant", models::PottedPlant, 1.1f},
    {"WallpaperMint", models::WallpaperRoll, 0.6f},
    {"RugStar", RugModel, 1.6f},
};

// Compares the characters, not the pointers, so the spelling and case must match exactly.
const Look* LookOf(const PetItem& item) {
  for (const Look& look : kLooks) {
    if (std::string_view(look.item) == item.name) return &look;
  }
  return nullptr;
}

}  // namespace

platform::GameObject& ItemModel(platform::Scene& scene, const PetItem& item, platform::Transform& parent,
                                const char* name) {
  if (!name) name = item.name;
  if (const Look* look = LookOf(item)) return look->build(scene, parent, name);
  // An item added to the list without a look of its own still shows, as a gift.
  platform::Log::Error(std::string("Items: no model for ") + item.name);
  return models::GiftBox(scene, parent, name);
}

float ItemModelSpan(const PetItem& item) {
  const Look* look = LookOf(item);
  // 0.4 stands for the gift box that ItemModel builds for an unlisted item.
  return look ? look->span : 0.4f;
}

}  // namespace scenes
