// Segment tests and the corner search.
#include "platform/nav/nav_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform::nav {
namespace {

// Corners are taken this far outside an obstacle (and inside an area), so a path along an edge is clear.
constexpr float kCornerClearance = 0.02f;
// Gaps between areas narrower than this along a segment still count as covered.
constexpr float kCoverTolerance = 1e-4f;

// The part [t0, t1] of a + t (b - a), t in [0, 1], inside the box; false when it misses it.
bool ClipToBox(Vec3 a, Vec3 b, float minX, float maxX, float minZ, float maxZ, float& t0, float& t1) {
  t0 = 0;
  t1 = 1;
  const float start[2] = {a.x, a.z};
  const float delta[2] = {b.x - a.x, b.z - a.z};
  const float lo[2] = {minX, minZ};
  const float hi[2] = {maxX, maxZ};
  for (int axis = 0; axis < 2; ++axis) {
    if (std::fabs(delta[axis]) < 1e-9f) {
      if (start[axis] < lo[axis] || start[axis] > hi[axis]) return false;
      continue;
    }
    float enter = (lo[axis] - start[axis]) / delta[axis];
    float leave = (hi[axis] - start[axis]) / delta[axis];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    if (t0 > t1) return false;
  }
  return true;
}

bool CrossesInside(const NavObstacle& o, Vec3 a, Vec3 b) {
  // Shrunk a little, so that walking along an edge or touching a corner is not a crossing.
  constexpr float kEdge = 1e-3f;
  float t0, t1;
  return ClipToBox(a, b, o.minX + kEdge, o.maxX - kEdge, o.minZ + kEdge, o.maxZ - kEdge, t0, t1);
}

}  // namespace

bool Walkable(std::span<const NavArea> areas, std::span<const NavObstacle> obstacles, float x, float z) {
  const bool onArea = std::any_of(areas.begin(), areas.end(), [&](const NavArea& a) {
    return x >= a.minX && x <= a.maxX && z >= a.minZ && z <= a.maxZ;
  });
  if (!onArea) return false;
  return std::none_of(obstacles.begin(), obstacles.end(), [&](const NavObstacle& o) {
    return x > o.minX && x < o.maxX && z > o.minZ && z < o.maxZ;
  });
}

bool SegmentClear(std::span<const NavArea> areas, std::span<const NavObstacle> obstacles, Vec3 a, Vec3 b) {
  for (const NavObstacle& o : obstacles) {
    if (CrossesInside(o, a, b)) return false;
  }
  // The pieces of the segment over each area must cover it from end to end. Few areas: a fixed buffer.
  constexpr std::size_t kMaxPieces = 64;
  std::pair<float, float> pieces[kMaxPieces];
  std::size_t count = 0;
  for (const NavArea& area : areas) {
    float t0, t1;
    if (count < kMaxPieces && ClipToBox(a, b, area.minX, area.maxX, area.minZ, area.maxZ, t0, t1))
      pieces[count++] = {t0, t1};
  }
  std::sort(pieces, pieces + count);
  float covered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (pieces[i].first > covered + kCoverTolerance) return false;
    covered = std::max(covered, pieces[i].second);
  }
  return covered >= 1 - kCoverTolerance;
}

bool FindPath(std::span<const NavArea> areas, std::span<const NavObstacle> obstacles, Vec3 from, Vec3 to,
              std::vector<Vec3>& corners, PathSearch& search) {
  corners.clear();
  if (SegmentClear(areas, obstacles, from, to)) {
    corners.push_back(to);
    return true;
  }
  // Nodes: the start, the end, then every walkable corner just outside an obstacle or inside an area.
  std::vector<Vec3>& nodes = search.nodes;
  nodes.assign({from, to});
  const float c = kCornerClearance;
  auto addCorner = [&](float x, float z) {
    if (Walkable(areas, obstacles, x, z)) nodes.emplace_back(x, to.y, z);
  };
  for (const NavObstacle& o : obstacles) {
    addCorner(o.minX - c, o.minZ - c);
    addCorner(o.maxX + c, o.minZ - c);
    addCorner(o.minX - c, o.maxZ + c);
    addCorner(o.maxX + c, o.maxZ + c);
  }
  for (const NavArea& a : areas) {
    addCorner(a.minX + c, a.minZ + c);
    addCorner(a.maxX - c, a.minZ + c);
    addCorner(a.minX + c, a.maxZ - c);
    addCorner(a.maxX - c, a.maxZ - c);
  }

  // Dijkstra over the visibility graph; edges are tested as they are relaxed.
  const std::size_t n = nodes.size();
  std::vector<float>& cost = search.cost;
  std::vector<int>& previous = search.previous;
  std::vector<char>& done = search.done;
  cost.assign(n, std::numeric_limits<float>::infinity());
  previous.assign(n, -1);
  done.assign(n, 0);
  cost[0] = 0;
  for (;;) {
    std::size_t best = n;
    for (std::size_t i = 0; i < n; ++i) {
      if (!done[i] && std::isfinite(cost[i]) && (best == n || cost[i] < cost[best])) best = i;
    }
    if (best == n || best == 1) break;
    done[best] = 1;
    for (std::size_t next = 0; next < n; ++next) {
      if (done[next]) continue;
      const float d = std::hypot(nodes[next].x - nodes[best].x, nodes[next].z - nodes[best].z);
      if (cost[best] + d >= cost[next] || !SegmentClear(areas, obstacles, nodes[best], nodes[next])) continue;
      cost[next] = cost[best] + d;
      previous[next] = static_cast<int>(best);
    }
  }
  if (previous[1] < 0) {
    corners.push_back(to);
    return false;
  }
  for (int at = 1; at > 0; at = previous[static_cast<std::size_t>(at)])
    corners.push_back(nodes[static_cast<std::size_t>(at)]);
  std::reverse(corners.begin(), corners.end());
  return true;
}

}  // namespace platform::nav
