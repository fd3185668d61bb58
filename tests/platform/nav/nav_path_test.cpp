// Paths round obstacles: straight when clear, through corners when blocked, across touching areas, nearest
// standing points beside an obstacle, and an agent that walks such a path without entering the obstacle.
#include "platform/nav/nav_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Checks path search and the agent on flat floors described by rectangles, with one square rock in
// the middle of a yard. The first tests call the nav functions directly on area and obstacle
// lists; the later ones load the same lists into the engine's NavMeshWorld and go through it. A
// found path lists the points to walk to, ending with the destination and leaving out the start.
const std::vector<NavArea> kYard{{-10, 10, -10, 10, 0}};
const std::vector<NavObstacle> kRock{{-1, 1, -1, 1}};

// The comparisons are strict, so a point exactly on the rock's edge counts as outside.
bool Inside(const NavObstacle& o, Vec3 p) {
  return p.x > o.minX && p.x < o.maxX && p.z > o.minZ && p.z < o.maxZ;
}

TEST(NavPath, StraightWhenClearThroughCornersWhenBlocked) {
  std::vector<Vec3> corners;
  nav::PathSearch search;
  EXPECT_TRUE(nav::FindPath(kYard, kRock, {-5, 0, -5}, {5, 0, -5}, corners, search));
  ASSERT_EQ(corners.size(), 1u);
  EXPECT_EQ(corners[0], Vec3(5, 0, -5));

  // The same vector is passed again: a size of 3 afterwards shows that the earlier corner was
  // replaced, not added to.
  ASSERT_TRUE(nav::FindPath(kYard, kRock, {0, 0, -5}, {0, 0, 5}, corners, search));
  ASSERT_EQ(corners.size(), 3u) << "round two corners of the rock";
  EXPECT_EQ(corners.back(), Vec3(0, 0, 5));
  Vec3 from{0, 0, -5};
  for (const Vec3& next : corners) {
    EXPECT_TRUE(nav::SegmentClear(kYard, kRock, from, next));
    from = next;
  }
  // Start and end lie on the rock's axis, so left and right are equally short and fabs accepts
  // either. The corner stands 0.02 outside the rock's side at 1.
  EXPECT_NEAR(std::fabs(corners[0].x), 1.02f, 1e-4f);
}

TEST(NavPath, SegmentsMustStayOnTheAreas) {
  // Two areas that touch make one floor; a gap between them does not.
  const std::vector<NavArea> touching{{0, 5, 0, 5, 0}, {5, 10, 0, 5, 0}};
  const std::vector<NavArea> apart{{0, 5, 0, 5, 0}, {6, 10, 0, 5, 0}};
  EXPECT_TRUE(nav::SegmentClear(touching, {}, {1, 0, 1}, {9, 0, 4}));
  EXPECT_FALSE(nav::SegmentClear(apart, {}, {1, 0, 1}, {9, 0, 4}));
  // An L-shaped floor: round its inner corner.
  const std::vector<NavArea> ell{{0, 2, 0, 10, 0}, {0, 10, 0, 2, 0}};
  std::vector<Vec3> corners;
  nav::PathSearch search;
  // The straight line would pass (5, 5), which is on neither arm, so one bend is needed before the
  // destination.
  ASSERT_TRUE(nav::FindPath(ell, {}, {1, 0, 9}, {9, 0, 1}, corners, search));
  EXPECT_EQ(corners.size(), 2u);
  std::vector<Vec3> none;
  EXPECT_FALSE(nav::FindPath(apart, {}, {1, 0, 1}, {9, 0, 4}, none, search)) << "no way over the gap";
  EXPECT_EQ(none.size(), 1u);
}

TEST(NavPath, ThePointNearestToOneInsideAnObstacleIsBesideIt) {
  Harness h;
  NavMeshWorld& world = h.engine().System<NavMeshWorld>();
  world.SetAreas(kYard);
  world.SetObstacles(kRock);
  Vec3 closest;
  // The side at z = 1 is 0.1 away and the one at x = 1 is 0.8 away, so z moves to 0.05 beyond the
  // side and x stays.
  ASSERT_TRUE(world.ClosestPoint({0.2f, 0, 0.9f}, closest));
  EXPECT_FALSE(Inside(kRock[0], closest));
  EXPECT_NEAR(closest.z, 1.05f, 1e-4f) << "out through the nearest side";
  EXPECT_NEAR(closest.x, 0.2f, 1e-4f);
}

TEST(NavPath, AnAgentWalksRoundAnObstacleToItsDestination) {
  Harness h;
  NavMeshWorld& world = h.engine().System<NavMeshWorld>();
  world.SetAreas(kYard);
  world.SetObstacles(kRock);
  GameObject& walker = h.engine().CreateGameObject("Walker");
  walker.transform().SetPosition({0.3f, 0, -5});
  auto* agent = walker.AddComponent<NavMeshAgent>();
  agent->speed = 4;
  h.Step();
  ASSERT_TRUE(agent->SetDestination({-0.2f, 0, 5}));
  h.Step();
  EXPECT_EQ(agent->corners().size(), 3u);
  // The frame limit ends the loop for an agent that never arrives; the position checks below then
  // fail.
  for (int frame = 0; frame < 200 && agent->remainingDistance() > 1e-3f; ++frame) {
    h.Step();
    EXPECT_FALSE(Inside(kRock[0], walker.transform().position())) << "frame " << frame;
  }
  EXPECT_NEAR(walker.transform().position().x, -0.2f, 1e-3f);
  EXPECT_NEAR(walker.transform().position().z, 5, 1e-3f);
}

}  // namespace
}  // namespace platform
