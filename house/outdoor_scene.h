// "ZidodorOutDoor": the yard in front of the house, where a tap on the grass sends the pet running there,
// round the trees and the bush.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildOutDoorScene(platform::Scene& scene);

}  // namespace scenes
