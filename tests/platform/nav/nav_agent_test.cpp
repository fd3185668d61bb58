// Navigation agents: arrival time and speed, turning, path timing, refusals off the mesh, and disabling.
#include "platform/nav/nav_mesh_agent.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/nav/nav_mesh.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Drives one navigation agent frame by frame over a small walkable area and checks where it is,
// how fast it goes and what it reports. The fixture lays out the areas and adds the agent at the
// origin; tests set its fields, request a destination and step the harness. FramesToArrive does
// the stepping for the timing tests and records the top speed on the way. Requests take effect in
// the nav step of a later frame, so state is read after stepping.
class NavAgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Bounds are minX, maxX, minZ, maxZ and then the height: a 40 by 40 floor and a strip joined
    // to its +X edge, 0.2 higher.
    h.engine().System<NavMeshWorld>().SetAreas({NavArea{-20, 20, -20, 20, 0}, NavArea{20, 30, -2, 2, 0.2f}});
    agent = h.engine().CreateGameObject("Pet").AddComponent<NavMeshAgent>();
  }
  // Frames until the agent stands still at its path's end, at most `limit`.
  int FramesToArrive(int limit = 600) {
    for (int frame = 1; frame <= limit; ++frame) {
      h.Step(1);
      top = std::max(top, glm::length(agent->velocity()));
      // An agent that has not set off also has zero velocity, so the pending path and the distance
      // left are tested too.
      if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance + 1e-3f &&
          glm::length(agent->velocity()) == 0) {
        return frame;
      }
    }
    // No arrival within the limit; a negative count fails the callers' checks.
    return -1;
  }

  Harness h;
  NavMeshAgent* agent = nullptr;
  float top = 0;
};

struct Trip {
  float distance;
  float speed;
  float acceleration;
  float stoppingDistance;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class NavAgentTrip : public NavAgentTest, public ::testing::WithParamInterface<Trip> {};

TEST_P(NavAgentTrip, ArrivesWithinTheStoppingDistanceInAboutDistanceOverSpeedPlusBraking) {
  const Trip trip = GetParam();
  agent->speed = trip.speed;
  agent->acceleration = trip.acceleration;
  agent->stoppingDistance = trip.stoppingDistance;
  ASSERT_TRUE(agent->SetDestination(Vec3(0, 0, trip.distance)));
  const int frames = FramesToArrive();
  ASSERT_GT(frames, 0);
  // Speeding up and braking at `acceleration` each cost speed / (2 acceleration) over cruising.
  const float travel = trip.distance - trip.stoppingDistance;
  // The two ramps together add speed / acceleration. For the first trip that is 10 / 3.5 + 3.5 / 8
  // = 3.29 s, about 99 frames.
  const float expected = travel / trip.speed + trip.speed / trip.acceleration;
  EXPECT_NEAR(frames / 30.0f, expected, 0.1f);
  // The trips are long enough to reach full speed: at 6 with acceleration 8, each ramp takes 36 /
  // 16 = 2.25 of the 12 units.
  EXPECT_NEAR(top, trip.speed, 0.05f);
  EXPECT_NEAR(agent->transform().position().z, travel, 0.02f);
  EXPECT_TRUE(agent->hasPath());
}

INSTANTIATE_TEST_SUITE_P(Trips, NavAgentTrip,
                         ::testing::Values(Trip{10, 3.5f, 8, 0}, Trip{12, 6, 8, 0}, Trip{8, 3.5f, 20, 1.5f}),
                         [](const auto& info) {
                           const Trip& t = info.param;
                           return "Distance" + ::test::CaseName(t.distance) + "_Speed" +
                                  ::test::CaseName(t.speed) + "_Acceleration" +
                                  ::test::CaseName(t.acceleration) + "_Stopping" +
                                  ::test::CaseName(t.stoppingDistance);
                         });

TEST_F(NavAgentTest, WithoutAutoBrakingItArrivesAtFullSpeedAndStopsOnTheSpot) {
  agent->autoBraking = false;
  agent->SetDestination(Vec3(0, 0, 7));
  const int frames = FramesToArrive();
  // Without braking a single ramp counts: 2 s of cruising plus 3.5 / 16 = 0.22 s.
  EXPECT_NEAR(frames / 30.0f, 7 / 3.5f + 3.5f / (2 * 8), 0.1f);
  EXPECT_NEAR(agent->transform().position().z, 7, 1e-4f);
}

TEST_F(NavAgentTest, TurnsTowardsItsMovementAtTheAngularSpeed) {
  agent->SetDestination(Vec3(15, 0, 0));  // facing +Z, going +X: a 90 degree turn
  h.Step(15);
  // 15 frames are 0.5 s, which gives 60 degrees at 120 degrees per second.
  EXPECT_NEAR(agent->transform().eulerAngles().y, 60, 0.1f);
  h.Step(10);
  // Ten more frames would allow another 40 degrees, but the turn ends at 90 without passing it.
  EXPECT_NEAR(agent->transform().eulerAngles().y, 90, 0.1f);
  agent->angularSpeed = 0;
  agent->SetDestination(Vec3(15, 0, 10));
  h.Step(5);
  EXPECT_NEAR(agent->transform().eulerAngles().y, 90, 0.1f) << "angular speed 0 does not turn";
}

// Asks for a path in frame 3 and notes in Update and LateUpdate whether it is still pending, which
// brackets the point in the frame where paths become ready.
class PathWatcher : public Behaviour {
 public:
  NavMeshAgent* agent = nullptr;
  std::vector<std::string> seen;
  void Update() override {
    if (engine().time.frameCount == 3) {
      agent->SetDestination(Vec3(5, 0, 5));
      seen.push_back("asked");
    }
    if (engine().time.frameCount >= 3)
      seen.push_back(agent->pathPending() ? "update pending" : "update ready");
  }
  void LateUpdate() override {
    if (engine().time.frameCount >= 3) seen.push_back(agent->pathPending() ? "late pending" : "late ready");
  }
};

TEST_F(NavAgentTest, PathIsPendingFromTheRequestUntilTheNextFramesNavStep) {
  auto* watcher = h.engine().CreateGameObject("Watcher").AddComponent<PathWatcher>();
  watcher->agent = agent;
  h.Step(4);
  // Frame 3 stays pending to its end; in frame 4 the state changes between Update and LateUpdate,
  // which places the nav step there.
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"asked", "update pending", "late pending",
                                                     "update pending", "late ready"}));
  EXPECT_TRUE(agent->hasPath());

  // Asked between frames: ready after one frame.
  agent->SetDestination(Vec3(-5, 0, 0));
  EXPECT_TRUE(agent->pathPending());
  h.Step(1);
  EXPECT_FALSE(agent->pathPending());
}

TEST_F(NavAgentTest, DestinationsOutsideTheWalkableAreaAreClampedIntoIt) {
  ASSERT_TRUE(agent->SetDestination(Vec3(50, 3, 1)));
  // X is cut to the strip's edge at 30, Z stays, and the height comes from the strip instead of
  // the 3 asked for.
  EXPECT_EQ(agent->destination(), Vec3(30, 0.2f, 1));
  ASSERT_TRUE(agent->SetDestination(Vec3(0, 0, -40)));
  EXPECT_EQ(agent->destination(), Vec3(0, 0, -20));
}

TEST_F(NavAgentTest, OffTheMeshOrDisabledRequestsAreRefusedWithAWarning) {
  const std::string line =
      "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.";
  struct Case {
    const char* name;
    void (*place)(NavMeshAgent&);
  };
  const Case cases[] = {
      {"beside the mesh", [](NavMeshAgent& a) { a.transform().SetPosition(Vec3(40, 0, 0)); }},
      {"above the mesh", [](NavMeshAgent& a) { a.transform().SetPosition(Vec3(0, 2, 0)); }},
      {"disabled", [](NavMeshAgent& a) { a.SetEnabled(false); }},
      {"inactive", [](NavMeshAgent& a) { a.gameObject().SetActive(false); }},
  };
  for (const Case& c : cases) {
    // Cleared per case, or the warning from an earlier case would satisfy this one's check.
    Log::Clear();
    c.place(*agent);
    EXPECT_FALSE(agent->isOnNavMesh()) << c.name;
    EXPECT_FALSE(agent->SetDestination(Vec3(1, 0, 1))) << c.name;
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, line)) << c.name;
    EXPECT_FALSE(agent->pathPending()) << c.name;
    // Undoes whichever change the case made, so the next one starts active, enabled and on the
    // mesh.
    agent->gameObject().SetActive(true);
    agent->SetEnabled(true);
    agent->transform().SetPosition(Vec3(0));
  }
  Log::Clear();
  agent->SetEnabled(false);
  agent->ResetPath();
  EXPECT_TRUE(Log::Contains(
      LogLevel::Warning,
      "\"ResetPath\" can only be called on an active agent that has been placed on a NavMesh."));
  EXPECT_FALSE(agent->Warp(Vec3(1, 0, 1)));
}

TEST_F(NavAgentTest, DisablingDropsThePathAndTheAgentStaysPut) {
  agent->SetDestination(Vec3(0, 0, 10));
  h.Step(10);
  ASSERT_TRUE(agent->hasPath());
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vec3(0));
  const Vec3 stopped = agent->transform().position();
  // Enabling again does not bring the old path back; the agent needs a new SetDestination to move.
  agent->SetEnabled(true);
  h.Step(10);
  EXPECT_EQ(agent->transform().position(), stopped);
  EXPECT_FALSE(agent->hasPath());

  agent->SetDestination(Vec3(0, 0, 10));
  // Unlike disabling, isStopped holds the agent in place but keeps its path.
  agent->isStopped = true;
  h.Step(10);
  EXPECT_EQ(agent->transform().position(), stopped) << "stopped agents keep still";
  EXPECT_TRUE(agent->hasPath());
  EXPECT_TRUE(agent->Warp(Vec3(3, 0, 3)));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->transform().position(), Vec3(3, 0, 3));
}

}  // namespace
}  // namespace platform
