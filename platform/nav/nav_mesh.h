// NavMeshWorld: the walkable area of the current scene as rectangles on the XZ plane less the footprints of
// obstacles, and the per-frame movement of the navigation agents on it. Scene builders set the areas and
// obstacles; a scene switch clears them.
//
// Agents move in OnTweens (after Update and the frame's coroutines, before animators and LateUpdate), so
// LateUpdate and animators see where the agent is this frame.
#pragma once

#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/object.h"
#include "platform/math/types.h"
#include "platform/nav/path_search.h"

namespace platform {

class Engine;
class NavMeshAgent;

// A walkable rectangle at height y.
struct NavArea {
  float minX = 0, maxX = 0;
  float minZ = 0, maxZ = 0;
  float y = 0;
};

// The footprint of something standing on the area (a tree, a table): agents walk round it.
struct NavObstacle {
  float minX = 0, maxX = 0;
  float minZ = 0, maxZ = 0;
};

class NavMeshWorld : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Navigation;
  explicit NavMeshWorld(Engine& engine);
  ~NavMeshWorld() override;

  void OnTweens(float deltaTime) override;
  void OnSceneUnloading() override;

  void SetAreas(std::vector<NavArea> areas) { areas_ = std::move(areas); }
  void AddArea(const NavArea& area) { areas_.push_back(area); }
  void ClearAreas() { areas_.clear(); }
  const std::vector<NavArea>& areas() const { return areas_; }
  void SetObstacles(std::vector<NavObstacle> obstacles) { obstacles_ = std::move(obstacles); }
  const std::vector<NavObstacle>& obstacles() const { return obstacles_; }

  // How far above or below an area's height a point still counts as standing on it.
  float verticalTolerance = 0.5f;

  // Inside some area horizontally, within the vertical tolerance of its height.
  bool IsOnMesh(Vec3 point) const;
  // The walkable point nearest to `point` (on the closest area's edge when outside, just beside an obstacle
  // when inside one); false when there is no area at all.
  bool ClosestPoint(Vec3 point, Vec3& closest) const;
  // The closest walkable point when it is within `maxDistance`.
  bool SamplePosition(Vec3 point, float maxDistance, Vec3& hit) const;
  // The height of the area under (x, z) nearest to `nearY`; false when no area covers it.
  bool HeightAt(float x, float z, float nearY, float& y) const;
  // The points after `from` of the way to `to` round the obstacles, ending at `to`; false (with just `to`)
  // when there is none.
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

  // Called by the agents themselves.
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);

 private:
  Engine& engine_;
  std::vector<NavArea> areas_;
  std::vector<NavObstacle> obstacles_;
  std::vector<Ref<NavMeshAgent>> agents_;
  // The corner search's storage, reused by every agent's path.
  mutable nav::PathSearch search_;
  bool dirty_ = false;
};

}  // namespace platform
