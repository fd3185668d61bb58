// The model that shows each of the store's items, wherever it appears: on the store's shelves, on the
// kitchen's tray, on the pet and in the living room.
#pragma once

#include "pet/pet_items.h"
#include "platform/core/scene.h"

namespace scenes {

// Builds `item`'s model under `parent`, named `name` (the item's own name when null), standing on its origin
// and facing -Z.
platform::GameObject& ItemModel(platform::Scene& scene, const PetItem& item, platform::Transform& parent,
                                const char* name = nullptr);
// The larger of the model's width and height, in world units, so a display can scale it to fit.
float ItemModelSpan(const PetItem& item);

}  // namespace scenes
