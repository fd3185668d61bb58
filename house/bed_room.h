// "BedRoom": the house's bedroom, with the pet, its bed, nightstand and lamp, wardrobe and rug.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildBedRoom(platform::Scene& scene);

}  // namespace scenes
