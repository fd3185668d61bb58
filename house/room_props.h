// What each room of the house and the yard gets of the play props: one call from each room builder, after
// its pet is built.
#pragma once

#include "pet/pet_controller.h"
#include "platform/core/scene.h"

namespace scenes {

// Ball, frisbee, the gift box show, the radio, the lamp on the socket and the entrance.
void BuildLivingRoomProps(platform::Scene& scene, PetController& pet);
// Ball, frisbee, the spotlight show and the entrance.
void BuildKitchenProps(platform::Scene& scene, PetController& pet);
void BuildBedRoomProps(platform::Scene& scene, PetController& pet);
// Ball, frisbee, the floor walk's dispatcher, the walk along the stepping stones and the entrance.
void BuildYardProps(platform::Scene& scene, PetController& pet);

}  // namespace scenes
