// Area queries and the agents' step.
#include "platform/nav/nav_mesh.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/math/scalar.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_path.h"

namespace platform {
namespace {
// Bounds are inclusive, so a point on an edge shared by two areas is covered by both. Height is
// left to the callers.
bool Covers(const NavArea& a, float x, float z) {
  return x >= a.minX && x <= a.maxX && z >= a.minZ && z <= a.maxZ;
}
}  // namespace

NavMeshWorld::NavMeshWorld(Engine& engine) : engine_(engine) {
  agents_.reserve(16);
}

NavMeshWorld::~NavMeshWorld() = default;

// Agents stay listed here; each leaves through Remove when it is disabled.
void NavMeshWorld::OnSceneUnloading() {
  areas_.clear();
  obstacles_.clear();
}

bool NavMeshWorld::IsOnMesh(Vec3 p) const {
  for (const NavArea& a : areas_) {
    if (Covers(a, p.x, p.z) && std::fabs(p.y - a.y) <= verticalTolerance) return true;
  }
  return false;
}

bool NavMeshWorld::ClosestPoint(Vec3 p, Vec3& closest) const {
  float best = std::numeric_limits<float>::infinity();
  for (const NavArea& a : areas_) {
    // Clamping gives the rectangle's nearest point in plan. The height gap still counts in the
    // distance, so of two stacked areas the one closer in height wins.
    const Vec3 c(Clamp(p.x, a.minX, a.maxX), a.y, Clamp(p.z, a.minZ, a.maxZ));
    const Vec3 d = c - p;
    const float distance = glm::dot(d, d);
    if (distance < best) {
      best = distance;
      closest = c;
    }
  }
  if (best == std::numeric_limits<float>::infinity()) return false;
  // Inside an obstacle: the nearest of its sides that one can stand beside.
  constexpr float kBeside = 0.05f;
  for (const NavObstacle& o : obstacles_) {
    if (!(closest.x > o.minX && closest.x < o.maxX && closest.z > o.minZ && closest.z < o.maxZ)) continue;
    const Vec3 sides[] = {{o.minX - kBeside, closest.y, closest.z},
                          {o.maxX + kBeside, closest.y, closest.z},
                          {closest.x, closest.y, o.minZ - kBeside},
                          {closest.x, closest.y, o.maxZ + kBeside}};
    float nearest = std::numeric_limits<float>::infinity();
    // Distances are measured from this copy because the loop overwrites `closest`. With an
    // obstacle over x 0..2, z 0..4 and a point at (0.5, 1), the sides lie 0.55, 1.55, 1.05 and
    // 3.05 away, so x = -0.05 is taken if walkable.
    const Vec3 inside = closest;
    for (const Vec3& side : sides) {
      const float distance = glm::length(side - inside);
      if (distance < nearest && nav::Walkable(areas_, obstacles_, side.x, side.z)) {
        nearest = distance;
        closest = side;
      }
    }
    break;
  }
  return true;
}

bool NavMeshWorld::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  // `search_` is scratch that a search overwrites, so calls must not overlap even though the
  // method is const.
  return nav::FindPath(areas_, obstacles_, from, to, corners, search_);
}

bool NavMeshWorld::SamplePosition(Vec3 p, float maxDistance, Vec3& hit) const {
  Vec3 c;
  if (!ClosestPoint(p, c) || glm::length(c - p) > maxDistance) return false;
  hit = c;
  return true;
}

bool NavMeshWorld::HeightAt(float x, float z, float nearY, float& y) const {
  bool found = false;
  for (const NavArea& a : areas_) {
    if (!Covers(a, x, z)) continue;
    // `!found` is tested first because the caller's `y` may be uninitialised. With areas at 0 and
    // 3 and `nearY` 2, the result is 3.
    if (!found || std::fabs(a.y - nearY) < std::fabs(y - nearY)) y = a.y;
    found = true;
  }
  return found;
}

void NavMeshWorld::Add(NavMeshAgent& agent) {
  agent.slot_ = static_cast<int>(agents_.size());
  agents_.emplace_back(&agent);
}

void NavMeshWorld::Remove(NavMeshAgent& agent) {
  // The entry is emptied, not erased, so the other agents' slots and a running OnTweens loop stay
  // valid.
  if (agent.slot_ >= 0) agents_[static_cast<std::size_t>(agent.slot_)].reset();
  agent.slot_ = -1;
  dirty_ = true;
}

void NavMeshWorld::OnTweens(float deltaTime) {
  if (dirty_) {
    dirty_ = false;
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& a) { return !a; });
    // Erasing shifts later entries down, so slots are renumbered before a Remove can use them.
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->slot_ = static_cast<int>(i);
  }
  const auto frame = engine_.time.frameCount;
  // Indexing and rereading the size tolerate an Add during a step, which may reallocate the list.
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    if (NavMeshAgent* agent = agents_[i].get()) agent->Step(*this, deltaTime, frame);
  }
}

}  // namespace platform
