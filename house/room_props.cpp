// Where the play props stand in each room.
#include "house/room_props.h"

#include "house/props/play_props.h"
#include "house/props/room_shows.h"

namespace scenes {

using platform::Vec3;

void BuildLivingRoomProps(platform::Scene& scene, PetController& pet) {
  // The pet waits in front of the shelf's free middle, right of the sofa; the ball is thrown from above the
  // house menu's bottom row, and the frisbee flies from the player's right, clear of the pet.
  BuildPlayProps(scene, pet,
                 {.waitSpot = {0.6f, 0, 1.9f},
                  .throwPoint = {0.2f, 0.6f, -1.5f},
                  .landing = {0.6f, 0.75f, 1.6f},
                  .frisbeeLaunch = {1.6f, 0.7f, -1.2f},
                  .frisbeeForce = 0.55f,
                  .flightTime = 1.6f,
                  .gravity = -3,
                  .roomMin = {-8, -1, -4},
                  .roomMax = {8, 6, 3.2f}});
  BuildGiftShow(scene, pet);
  BuildCarRideShow(scene, pet);
  BuildRadio(scene, pet);
  BuildSocketLamp(scene, {3.05f, 1.19f, 2.6f});
  BuildEntrance(scene, pet, {-1.0f, 0, 0.6f});
}

void BuildKitchenProps(platform::Scene& scene, PetController& pet) {
  // The pet waits in front of the sink, the ball comes from the player's end of the floor and the frisbee
  // flies from the right towards the open floor between the table and the stove.
  BuildPlayProps(scene, pet,
                 {.waitSpot = {0.4f, 0, 2.6f},
                  .throwPoint = {0.1f, 0.6f, -2.3f},
                  .landing = {0.4f, 0.75f, 2.3f},
                  .frisbeeLaunch = {2.4f, 0.7f, -1.6f},
                  .frisbeeForce = 0.8f,
                  .flightTime = 1.6f,
                  .gravity = -3,
                  .roomMin = {-9, -1, -5},
                  .roomMax = {9, 6, 4}});
  BuildSpotlightShow(scene, pet);
  BuildEntrance(scene, pet, {-0.6f, 0, 0.4f});
}

void BuildBedRoomProps(platform::Scene& scene, PetController& pet) {
  // The pet waits between the wardrobe and the bed, the frisbee flies from the left over the rug.
  BuildPlayProps(scene, pet,
                 {.waitSpot = {-0.4f, 0, 2.6f},
                  .throwPoint = {-0.6f, 0.6f, -2.3f},
                  .landing = {-0.4f, 0.75f, 2.3f},
                  .frisbeeLaunch = {-2.0f, 0.7f, -1.6f},
                  .frisbeeForce = 0.8f,
                  .flightTime = 1.6f,
                  .gravity = -3,
                  .roomMin = {-9, -1, -5},
                  .roomMax = {9, 6, 4}});
  const Vec3 at = pet.transform().position();
  AddCameraFlight(scene, BuildSpotlightShow(scene, pet), at + Vec3(0.6f, 1.4f, -2.2f), at + Vec3(0, 0.8f, 0));
  BuildEntrance(scene, pet, {0.8f, 0, 0.5f});
}

void BuildYardProps(platform::Scene& scene, PetController& pet) {
  BuildPlayProps(
      scene, pet,
      {.waitSpot = {0, 0, 4.5f},
       // In front of the pet's home spot, where the camera looking down over it still sees the ball.
       .throwPoint = {0.8f, 0.5f, -3.5f},
       .landing = {0, 0.8f, 4.1f},
       .frisbeeLaunch = {-2.5f, 0.7f, -4},
       .frisbeeForce = 1.6f,
       .flightTime = 2.2f,
       .gravity = -5,
       .roomMin = {-12, -1, -12},
       .roomMax = {12, 12, 13}});
  // Round the bush and back along the stepping stones.
  const Vec3 path[] = {{-1.8f, 0, 1}, {-1.2f, 0, 6}, {3.2f, 0, 5}, {3.8f, 0, 1}, {0, 0, -1}};
  BuildPathWalk(scene, pet, path, 9);
  BuildEntrance(scene, pet, {1.5f, 0, -2});
}

}  // namespace scenes
