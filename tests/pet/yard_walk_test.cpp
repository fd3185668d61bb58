// The walk to a tapped point in the yard: round the bush to the tapped point with "Run" on, arrival and the
// end of the walk, a tap at the pet's feet, a big action that stops a walk, an agent that starts off the
// mesh, and a tap beyond the walkable area.
#include "pet/yard_walk.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pet/pet_controller.h"
#include "pet/repeat_state_machine.h"
#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using platform::testing::Harness;

// Each test starts with the yard loaded and the pet standing still. A failed ASSERT in SetUp keeps
// the test's body from running, so pet, walk and agent are used unchecked.
class WalkInTheYard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadScene("ZidodorOutDoor"));
    h.StepSeconds(6);
    pet = h.FindObjectOfType<PetController>();
    ASSERT_TRUE(pet);
    walk = pet->GetComponent<YardWalk>();
    agent = pet->PlayerAgent.get();
    ASSERT_TRUE(walk && agent);
    // The walk found on the pet must be the very object the controller uses for moving; otherwise
    // the tests would watch one walk while the taps start another.
    ASSERT_EQ(dynamic_cast<YardWalk*>(pet->playerMove.get()), walk);
  }
  // Turns a world point into the pixel to tap, so the tests can name places in the yard and still
  // go through the real input.
  Vec2 ScreenOf(Vec3 world) {
    const Vec3 s = platform::Camera::main(h.engine())->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Vec3 At() const { return pet->transform().position(); }
  bool Runs() const { return pet->playerAni->GetBool("Run"); }
  // Frames until the walk ends, at most `limit`; every frame's position goes to `visit`.
  template <class Visit>
  int WalkUntilEnd(int limit, Visit visit) {
    for (int frame = 1; frame <= limit; ++frame) {
      h.Step();
      // Visited before the check for the end, so the position on the arrival frame is examined
      // too.
      visit(At());
      if (!walk->IsMove) return frame;
    }
    // Below any frame count, so the callers' comparison with 0 fails when the walk does not end
    // within the limit.
    return -1;
  }
  // The walk, the controller and the agent each hold a part of the walking state, and all of it
  // must be given back, or the pet would stay deaf to taps or stuck in the run pose.
  void ExpectWalkEnded() {
    EXPECT_FALSE(walk->IsMove);
    EXPECT_FALSE(Runs());
    EXPECT_FALSE(pet->isMove) << "the pet takes taps again";
    EXPECT_FALSE(agent->enabled());
    EXPECT_EQ(pet->repeatSet->currentState(), RepeatStates::Idle);
  }

  Harness h;
  PetController* pet = nullptr;
  YardWalk* walk = nullptr;
  platform::NavMeshAgent* agent = nullptr;
};

TEST_F(WalkInTheYard, AFloorTapWalksThePetRoundTheBushToThePointRunningAllTheWay) {
  const Vec3 behindBush{4, 0, 6};
  h.Tap(ScreenOf(behindBush));
  EXPECT_TRUE(walk->IsMove);
  EXPECT_TRUE(pet->isMove) << "the pet controller's input is off during the walk";
  EXPECT_TRUE(Runs());
  EXPECT_EQ(pet->repeatSet->currentState(), RepeatStates::Stop);
  EXPECT_NEAR(pet->ClickPoint.x, behindBush.x, 0.05f);
  EXPECT_GT(agent->corners().size(), 1u) << "the straight line crosses the bush";
  EXPECT_FLOAT_EQ(agent->speed, YardWalk::kRunSpeed);

  // The bush is picked by its place in the scene's obstacle list, so reordering the obstacles
  // means changing this index.
  const auto& bush = h.engine().System<platform::NavMeshWorld>().obstacles()[2];
  bool ran = false;
  const int frames = WalkUntilEnd(300, [&](Vec3 p) {
    EXPECT_FALSE(p.x > bush.minX && p.x < bush.maxX && p.z > bush.minZ && p.z < bush.maxZ)
        << p.x << "," << p.z;
    // Collected over the whole walk, because the pose need not be playing from the first frame.
    ran = ran || pet->playerAni->GetCurrentAnimatorStateInfo(0).IsName("run");
  });
  ASSERT_GT(frames, 0) << "the pet arrives";
  EXPECT_TRUE(ran) << "the run pose played";
  // The height is copied from the destination, so only the distance along the ground counts. The
  // dot product below is its square, and arriveDistance is compared with that square, not with a
  // length.
  const Vec3 d = agent->destination() - Vec3(At().x, agent->destination().y, At().z);
  EXPECT_LT(glm::dot(d, d), walk->arriveDistance);
  EXPECT_LT(std::hypot(At().x - behindBush.x, At().z - behindBush.z), 0.35f);
  ExpectWalkEnded();
}

TEST_F(WalkInTheYard, ATapAtThePetsFeetEndsOnTheFirstFrameAfterThePathIsReady) {
  const Vec2 feet = h.ScreenPointOf(pet->gameObject().name);
  h.PointerDown(feet);
  ASSERT_TRUE(walk->IsMove);
  EXPECT_TRUE(agent->pathPending());
  h.PointerUp(feet);
  EXPECT_FALSE(agent->pathPending()) << "made in this frame's nav step";
  // The path becomes ready during this frame, so the walk can find that it has arrived only in the
  // next one.
  EXPECT_TRUE(walk->IsMove);
  h.Step();
  ExpectWalkEnded();
}

TEST_F(WalkInTheYard, ABigActionDuringAWalkStopsItAtOnce) {
  h.Tap(ScreenOf({-3, 0, 7}));
  h.Step(10);
  ASSERT_TRUE(walk->IsMove);
  // The checks follow without a Step, so the walk must be stopped inside this call; only the
  // action's pose gets a frame to appear.
  pet->ClickAniButton("1");
  ExpectWalkEnded();
  EXPECT_FLOAT_EQ(agent->angularSpeed, 0);
  h.Step();
  EXPECT_TRUE(pet->playerAni->GetCurrentAnimatorStateInfo(0).IsName("action1"));
}

TEST_F(WalkInTheYard, AnAgentOffTheMeshAtTheStartGetsItsDestinationOnceItIsOn) {
  const Vec3 home = At();
  // The point is set by hand and the walk started directly, because this test needs the pet off
  // the mesh at that moment and not a tap.
  pet->ClickPoint = {3, 0, 0};
  pet->transform().SetPosition({0, 3, 0});
  walk->StartMove();
  EXPECT_FALSE(agent->pathPending() || agent->hasPath()) << "no destination off the mesh";
  EXPECT_EQ(walk->TargetPoint, Vec3(0, 0, 0));
  pet->transform().SetPosition(home);
  // The waiting walk has to hand over its destination by itself in this frame; StartMove is not
  // called again.
  h.Step();
  EXPECT_EQ(walk->TargetPoint, pet->ClickPoint);
  EXPECT_NEAR(agent->destination().x, 3, 1e-4f);
  EXPECT_GT(WalkUntilEnd(200, [](Vec3) {}), 0);
}

TEST_F(WalkInTheYard, ATapBeyondTheWalkableGrassWalksToItsNearestPointAndArrives) {
  const Vec3 byTheFence{10.3f, 0, 8};
  h.Tap(ScreenOf(byTheFence));
  ASSERT_TRUE(walk->IsMove);
  // ClickPoint keeps the tapped point at x 10.3, while the pet can get no further than about x 9.
  // Arrival has to be judged by the agent's own destination, as the tapped point stays 1.3 units
  // out of reach.
  EXPECT_NEAR(pet->ClickPoint.x, byTheFence.x, 0.05f);
  ASSERT_GT(WalkUntilEnd(400, [](Vec3) {}), 0) << "the pet does not run on the spot for ever";
  EXPECT_NEAR(At().x, 9, 0.35f);
  EXPECT_NEAR(At().z, 8, 0.35f);
  ExpectWalkEnded();
}

TEST_F(WalkInTheYard, TheDesktopsMadeUpPinchFingersAreNoFloorTap) {
  const Vec2 floor = ScreenOf({-3, 0, 3});
  // Both pairs of touches have the same positions and phases. Only the ids differ, negative here
  // and 0 and 1 below, so the id alone decides whether the first finger counts as a tap.
  const platform::Touch pinch[] = {{-1, floor, {0, 0}, platform::TouchPhase::Began, 1},
                                   {-2, floor + Vec2(160, 0), {0, 0}, platform::TouchPhase::Began, 1}};
  h.SetTouches(pinch);
  EXPECT_FALSE(walk->IsMove);
  const platform::Touch real[] = {{0, floor, {0, 0}, platform::TouchPhase::Began, 1},
                                  {1, floor + Vec2(160, 0), {0, 0}, platform::TouchPhase::Began, 1}};
  h.SetTouches(real);
  EXPECT_TRUE(walk->IsMove) << "a real first finger on the grass is a tap, as on a phone";
}

}  // namespace
