// "PlayerStore": the store the house menu opens. Scene data only: the shop's counter with its wares, the
// purse, and the way back to the house.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildPlayerStoreScene(platform::Scene& scene);

}  // namespace scenes
