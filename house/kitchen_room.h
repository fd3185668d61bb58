// "KitchenRoom": the house's kitchen, with the pet, its fridge, stove, sink counter and dining table.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildKitchenRoom(platform::Scene& scene);

}  // namespace scenes
