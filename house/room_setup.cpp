// The shared order of a room's set-up: what the pet's code finds (camera, UI roots, floor) comes before the
// pet, and the controls and props, which reach for the pet, after it.
#include "house/room_setup.h"

#include "house/room_controls.h"

namespace scenes {

void BuildRoom(platform::Scene& scene, const RoomSetUp& room) {
  room_kit::Camera(scene, room.cameraPlace, room.cameraOpening, room.background);
  platform::GameObject& uiRoot = room_kit::Ui(scene);
  room_kit::Floor(scene, room.floor, room.floorColor);
  room.furnish(scene);
  PetController& pet = room_kit::Pet(scene, room.petRoom, room.petSpot);
  if (room.dressPet) room.dressPet(pet);
  BuildRoomControls(scene, room.dragBox, room.name);
  room.props(scene, pet);
  if (room.belongings) room.belongings(scene, uiRoot, pet);
}

}  // namespace scenes
