// The rooms' prop shows, path walk, entrance and switchable props, each placed by the room builders with a
// line: the gift box's jack-in-the-box show, the car the pet rides in, the spotlight show where the pet
// stands, the walk along the yard's stones, the paper plane that glides in as a room opens, the radio and
// the lamp on the socket.
#pragma once

#include <span>

#include "pet/pet_controller.h"
#include "platform/core/scene.h"
#include "platform/math/types.h"
#include "props/item_show.h"

namespace scenes {

// The action numbers the shows answer to; every one is a button of the rooms' panel.
inline constexpr int kGiftShowAction = 6;
inline constexpr int kSpotlightShowAction = 6;
inline constexpr int kPathWalkAction = 2;
inline constexpr int kCarRideAction = 7;

// The jack pops out of the gift box on item "Box002"; a tap on the box pauses it, and a paused jack stays
// until the next action.
void BuildGiftShow(platform::Scene& scene, PetController& pet);
// The ride-on car the pet sits in for its car ride, wherever it stands.
void BuildCarRideShow(platform::Scene& scene, PetController& pet);
// A pool of light under the pet, wherever it stands.
ItemShow& BuildSpotlightShow(platform::Scene& scene, PetController& pet);
// The show flies the camera to `closeUp`, looking at `lookAt`, and back.
void AddCameraFlight(platform::Scene& scene, ItemShow& show, platform::Vec3 closeUp, platform::Vec3 lookAt);
// The pet walks through `waypoints` (world points on the floor) in `seconds`.
void BuildPathWalk(platform::Scene& scene, PetController& pet, std::span<const platform::Vec3> waypoints,
                   float seconds);
// The paper plane that glides in from behind the viewer and lands on the floor at `landing`.
void BuildEntrance(platform::Scene& scene, PetController& pet, platform::Vec3 landing);
// The radio with its clock and music on item "Radio", and the desk lamp powered from item "Socket" standing
// at `lampSpot`.
void BuildRadio(platform::Scene& scene, PetController& pet);
void BuildSocketLamp(platform::Scene& scene, platform::Vec3 lampSpot);

}  // namespace scenes
