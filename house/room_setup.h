// The set-up every room of the house but the living room shares, and the yard too: the camera with its swing
// in, the UI roots and the floor; the room's own furniture; then the pet at its spot, the room controls over
// it and the room's play props. A room builder gives what sets it apart.
#pragma once

#include <string_view>

#include "house/room_kit.h"
#include "pet/look/pet_animator.h"
#include "pet/pet_controller.h"
#include "platform/core/scene.h"
#include "platform/math/color.h"

namespace scenes {

struct RoomSetUp {
  // The scene's name: its own door is left out of the strip.
  std::string_view name;
  // The camera's place, where its swing in starts and the floor are those of the kitchen and the bedroom
  // unless given: the floor reaches from behind the camera to the back wall.
  CameraPose cameraPlace{{0, 1.8f, -4.5f}, {12, 0, 0}};
  CameraPose cameraOpening{{0, 3.0f, -8.5f}, {18, 0, 0}};
  platform::Color background;
  room_kit::Box floor{-9, 9, -5, room_kit::kIndoorBackWall};
  platform::Color floorColor;
  // Builds the room's own part (its furniture, and what else stands in it) after the floor, before the pet.
  void (*furnish)(platform::Scene& scene);
  PetController::SceneType petRoom;
  // The pet's idle spot.
  platform::Vec3 petSpot;
  // The room's own additions to the pet, before the controls are built over it; none when null.
  void (*dressPet)(PetController& pet) = nullptr;
  // Keeps the dragged pet on the floor and in view.
  room_kit::Box dragBox;
  // Builds the room's play props.
  void (*props)(platform::Scene& scene, PetController& pet);
  // Builds what the room lets the player use of the pet's belongings, over the rest; none when null.
  void (*belongings)(platform::Scene& scene, platform::GameObject& uiRoot, PetController& pet) = nullptr;
};

void BuildRoom(platform::Scene& scene, const RoomSetUp& room);

}  // namespace scenes
