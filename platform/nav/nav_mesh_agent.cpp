// Path requests and steering of NavMeshAgent.
#include "platform/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/scalar.h"
#include "platform/nav/nav_mesh.h"

namespace platform {
namespace {
// Closer than this counts as at the end of the path.
constexpr float kArrived = 1e-4f;
}  // namespace

void NavMeshAgent::Awake() {
  // Room for a path round a furnished room's corners, so that a new path mid-play allocates nothing.
  corners_.reserve(16);
}

// An agent's life runs from SetDestination, which only records a target, to Step, which makes the
// path a frame later and then walks it corner by corner. Disabling, ResetPath and Warp all drop
// the path and zero the velocity.
void NavMeshAgent::OnEnable() {
  engine().System<NavMeshWorld>().Add(*this);
  // OnDisable clears both flags, so an agent enabled again takes its present position as
  // destination, not its old target.
  if (!hasPath_ && !pathPending_) destination_ = transform().position();
}

void NavMeshAgent::OnDisable() {
  engine().System<NavMeshWorld>().Remove(*this);
  hasPath_ = false;
  pathPending_ = false;
  velocity_ = Vec3(0);
}

bool NavMeshAgent::isOnNavMesh() const {
  return isActiveAndEnabled() && engine().System<NavMeshWorld>().IsOnMesh(transform().position());
}

bool NavMeshAgent::CheckUsable(const char* operation) const {
  if (isOnNavMesh()) return true;
  Log::Warning("\"" + std::string(operation) +
               "\" can only be called on an active agent that has been placed on a NavMesh.");
  return false;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  if (!CheckUsable("SetDestination")) return false;
  Vec3 walkable;
  // On failure the earlier destination and path stay as they were.
  if (!engine().System<NavMeshWorld>().ClosestPoint(target, walkable)) return false;
  destination_ = walkable;
  pathPending_ = true;
  // hasPath_ is left alone, so an agent already walking keeps to its old path until Step replaces
  // it.
  requestFrame_ = engine().time.frameCount;
  return true;
}

void NavMeshAgent::ResetPath() {
  if (!CheckUsable("ResetPath")) return;
  hasPath_ = false;
  pathPending_ = false;
  velocity_ = Vec3(0);
}

bool NavMeshAgent::Warp(Vec3 position) {
  if (!isActiveAndEnabled()) {
    Log::Warning("\"Warp\" can only be called on an active agent.");
    return false;
  }
  // Tests the target, not the present position as CheckUsable does, so an agent standing off the
  // mesh can be put back on it.
  if (!engine().System<NavMeshWorld>().IsOnMesh(position)) {
    Log::Warning("\"Warp\" failed: the position is not on the NavMesh.");
    return false;
  }
  transform().SetPosition(position);
  destination_ = position;
  hasPath_ = false;
  pathPending_ = false;
  velocity_ = Vec3(0);
  return true;
}

namespace {
float Flat(Vec3 a, Vec3 b) {
  return std::hypot(b.x - a.x, b.z - a.z);
}
}  // namespace

std::span<const Vec3> NavMeshAgent::corners() const {
  if (!hasPath_ || corner_ >= corners_.size()) return {};
  return std::span<const Vec3>(corners_).subspan(corner_);
}

float NavMeshAgent::remainingDistance() const {
  // Infinity keeps a caller's "close enough" test from passing before the first path exists.
  if (!hasPath_) return pathPending_ ? std::numeric_limits<float>::infinity() : 0.0f;
  Vec3 at = transform().position();
  float distance = 0;
  for (const Vec3& next : corners()) {
    // Sums the legs: from (0, 0) through (3, 0) to (3, 4) gives 3 + 4 = 7, not the straight 5.
    distance += Flat(at, next);
    at = next;
  }
  return distance;
}

void NavMeshAgent::Step(const NavMeshWorld& world, float deltaTime, std::int64_t frame) {
  // The path is made in the frame after it was asked for, whatever point of that frame asked.
  if (pathPending_ && frame > requestFrame_) {
    pathPending_ = false;
    hasPath_ = true;
    pathEnd_ = destination_;
    world.FindPath(transform().position(), pathEnd_, corners_);
    corner_ = 0;
  }
  // Comes after the path is made, so a stopped agent still gets its new path.
  if (!hasPath_ || isStopped) {
    velocity_ = Vec3(0);
    return;
  }
  if (deltaTime <= 0) return;

  const Vec3 position = transform().position();
  // Corners passed by are done with; the last one is the path's end.
  while (corner_ + 1 < corners_.size() && Flat(position, corners_[corner_]) <= kArrived) ++corner_;
  if (corner_ >= corners_.size()) return;
  const float distance = remainingDistance();
  // hasPath_ stays true on arrival.
  if (distance <= std::max(stoppingDistance, kArrived)) {
    velocity_ = Vec3(0);
    return;
  }
  Vec3 to = corners_[corner_] - position;
  to.y = 0;
  const float leg = glm::length(to);
  // leg exceeds kArrived here, by the loop above or, at the last corner, by the distance test, so
  // this never divides by zero.
  const Vec3 direction = to / leg;

  const float current = glm::length(Vec3(velocity_.x, 0, velocity_.z));
  float wanted = speed;
  // The fastest speed from which a constant deceleration still stops at the stopping distance.
  if (autoBraking)
    wanted = std::min(wanted, std::sqrt(2 * acceleration * std::max(0.0f, distance - stoppingDistance)));
  // Slowing down takes effect at once; only speeding up is limited by acceleration.
  const float now = wanted < current ? wanted : MoveTowards(current, wanted, acceleration * deltaTime);
  // A step never overshoots a corner; the next frame turns towards the one after it.
  const float travel = std::min(now * deltaTime, leg);

  Vec3 next = position + direction * travel;
  float height;
  // Passing the present height picks the nearest of stacked areas; with none below, y is kept.
  if (world.HeightAt(next.x, next.z, position.y, height)) next.y = height;
  if (updatePosition) transform().SetPosition(next);
  velocity_ = direction * now;

  if (updateRotation && angularSpeed > 0) {
    const Vec3 euler = transform().eulerAngles();
    // The arguments are x then z, so +Z is 0 degrees and +X is 90.
    const float facing = std::atan2(direction.x, direction.z) * kRad2Deg;
    transform().SetEulerAngles(
        Vec3(euler.x, MoveTowardsAngle(euler.y, facing, angularSpeed * deltaTime), euler.z));
  }
}

}  // namespace platform
