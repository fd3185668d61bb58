// "PlayerStore": the store the house menu opens. Its shelves hold everything the pet can have (food, things
// to wear, decorations), each on a card with its price, what owning it means and its "Buy_<Item>" button; the
// purse and the strength at the top, and the way back to the house.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildPlayerStoreScene(platform::Scene& scene);

}  // namespace scenes
