// The inside of a room: a floor, a back wall, two side walls, a ceiling and a skirting board, so that a
// camera anywhere inside (also while it swings in from the front) sees a room and never the clear colour.
#pragma once

#include "models/model_kit.h"
#include "platform/core/scene.h"

namespace models {

struct RoomShellLayout {
  // The floor spans x in [-halfWidth, halfWidth] and z in [front, back]; the walls are `height` high.
  float halfWidth = 8;
  float front = -9;
  float back = 3;
  float height = 5;
  // Textures repeat every `tile` units on the floor and the walls.
  Paint floor;
  Paint walls;
  float floorTile = 2.4f;
  float wallTile = 1.2f;
};

// "Room" with "Floorboards", "BackWall", "WallLeft", "WallRight", "Ceiling" and "Skirting". Looks only:
// the room's own floor collider stays the scene's.
platform::GameObject& RoomShell(platform::Scene& scene, const RoomShellLayout& layout);

}  // namespace models
