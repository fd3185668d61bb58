// Building a room's walls, floor and ceiling.
#include "models/room_shell.h"

#include "models/palette.h"

namespace models {

using platform::GameObject;
using platform::PrimitiveType;

GameObject& RoomShell(platform::Scene& scene, const RoomShellLayout& s) {
  const float width = 2 * s.halfWidth, depth = s.back - s.front, middle = (s.back + s.front) / 2;
  ModelBuilder room(scene, nullptr, "Room");
  Paint floor = s.floor;
  floor.tiling = {width / s.floorTile, depth / s.floorTile};
  // The plane primitive is 10 x 10; quads are 1 x 1 and face -Z, so the side walls turn to face the middle.
  room.Shape("Floorboards", PrimitiveType::Plane, floor, {0, 0, middle}, {width / 10, 1, depth / 10});
  Paint walls = s.walls;
  walls.tiling = {width / s.wallTile, s.height / s.wallTile};
  room.Shape("BackWall", PrimitiveType::Quad, walls, {0, s.height / 2, s.back}, {width + 2, s.height, 1});
  walls.tiling = {depth / s.wallTile, s.height / s.wallTile};
  room.Shape("WallLeft", PrimitiveType::Quad, walls, {-s.halfWidth, s.height / 2, middle},
             {depth, s.height, 1}, {0, -90, 0});
  room.Shape("WallRight", PrimitiveType::Quad, walls, {s.halfWidth, s.height / 2, middle},
             {depth, s.height, 1}, {0, 90, 0});
  room.Shape("Ceiling", PrimitiveType::Plane, Paint{palette::kWhitePaint}, {0, s.height, middle},
             {width / 10, 1, depth / 10}, {180, 0, 0});
  room.Part("Skirting", platform::mesh_kit::RoundedBox({width, 0.14f, 0.05f}, 0.015f),
            Paint{palette::kWhitePaint, nullptr, {1, 1}, 0.3f}, {0, 0.07f, s.back - 0.025f});
  return room.root();
}

}  // namespace models
