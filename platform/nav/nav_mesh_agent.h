// NavMeshAgent: walks its object over the walkable area to a destination, straight or round the obstacles
// through their corners, speeding up to `speed`, braking before the end and turning about Y towards where
// it goes. A path asked for in one frame is ready in the next frame's nav step (until then `pathPending`).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/types.h"

namespace platform {

class NavMeshWorld;

class NavMeshAgent : public Behaviour {
 public:
  // Units a second.
  float speed = 3.5f;
  // Units a second squared.
  float acceleration = 8;
  // Degrees a second.
  float angularSpeed = 120;
  float stoppingDistance = 0;
  // Slows down so as to stop at the stopping distance instead of arriving at full speed.
  bool autoBraking = true;
  // Holds the agent where it is; the path is kept.
  bool isStopped = false;
  bool updatePosition = true;
  bool updateRotation = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Asks for a path to the walkable point nearest `target`. False, with a logged warning, when the agent is
  // disabled or not on the mesh.
  bool SetDestination(Vec3 target);
  // Drops the path; the agent stops.
  void ResetPath();
  // Moves the agent to `position` at once, dropping its path. Refused when disabled or off the mesh.
  bool Warp(Vec3 position);

  // The walkable point it was last sent to (its own position before any).
  Vec3 destination() const { return destination_; }
  bool pathPending() const { return pathPending_; }
  bool hasPath() const { return hasPath_; }
  // Horizontal distance left along the path; infinity while the first path is pending, 0 without one.
  float remainingDistance() const;
  // The points of the current path still ahead (the last one is its end); empty without a path.
  std::span<const Vec3> corners() const;
  Vec3 velocity() const { return velocity_; }
  bool isOnNavMesh() const;

  // One step of movement; NavMeshWorld calls it once a frame for every enabled agent.
  void Step(const NavMeshWorld& world, float deltaTime, std::int64_t frame);

 private:
  friend class NavMeshWorld;
  bool CheckUsable(const char* operation) const;

  Vec3 destination_{0, 0, 0};
  // The end of the current path (the destination as it was when the path was made), and the way there.
  Vec3 pathEnd_{0, 0, 0};
  std::vector<Vec3> corners_;
  std::size_t corner_ = 0;
  Vec3 velocity_{0, 0, 0};
  std::int64_t requestFrame_ = 0;
  bool pathPending_ = false;
  bool hasPath_ = false;
  // Index in the nav world's list, -1 when not registered.
  int slot_ = -1;
};

}  // namespace platform
