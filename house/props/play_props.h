// The ball and frisbee plays of a room: the dispatcher object "PlayControl" with both plays and the ball's
// time budget, the ball with its spin and catch marker, the frisbee with its body and spin, the copy in the
// pet's mouth and the spots they use.
#pragma once

#include "pet/pet_controller.h"
#include "platform/core/scene.h"
#include "platform/math/types.h"

class PlayDispatcher;

namespace scenes {

struct PlayLayout {
  // Where the pet waits for the first throw, where the player throws from and where the ball lands.
  platform::Vec3 waitSpot;
  platform::Vec3 throwPoint;
  platform::Vec3 landing;
  // The frisbee's launch spot and the scale of its forward push.
  platform::Vec3 frisbeeLaunch;
  float frisbeeForce = 1;
  float flightTime = 1.8f;
  float gravity = -4;
  // The room's box; a ball outside it is a missed return.
  platform::Vec3 roomMin, roomMax;
};

PlayDispatcher& BuildPlayProps(platform::Scene& scene, PetController& pet, const PlayLayout& layout);

}  // namespace scenes
