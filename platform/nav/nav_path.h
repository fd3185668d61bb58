// Paths over the walkable area: the union of the areas less the obstacles' footprints. A straight line is
// taken when it stays on the area; otherwise the shortest way through the corners of the obstacles and the
// areas (a visibility graph, searched when the path is made).
#pragma once

#include <span>
#include <vector>

#include "platform/math/types.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/path_search.h"

namespace platform::nav {

// Whether one may stand at (x, z): inside some area, not strictly inside an obstacle.
bool Walkable(std::span<const NavArea> areas, std::span<const NavObstacle> obstacles, float x, float z);

// The straight segment from `a` to `b` stays on the areas and out of every obstacle's inside.
bool SegmentClear(std::span<const NavArea> areas, std::span<const NavObstacle> obstacles, Vec3 a, Vec3 b);

// Fills `corners` with the path's points after `from`, ending at `to`. False (and `corners` holding just
// `to`) when no way round was found.
bool FindPath(std::span<const NavArea> areas, std::span<const NavObstacle> obstacles, Vec3 from, Vec3 to,
              std::vector<Vec3>& corners, PathSearch& search);

}  // namespace platform::nav
