// Contact callbacks: collision enter and exit, trigger entries, and silence from colliders that left the
// world.
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/testing/harness.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform {
namespace {

using testing::Harness;

// Runs small physics scenes and counts the callbacks that each object's log recorded. The pattern
// is to spawn the objects, attach logs, step the harness and compare the entries. Solid contacts
// show up as enter and exit, trigger volumes as trigger. When a log is attached matters: it
// records from then on, which the removal test uses to leave out the landing.
TEST(PhysicsContacts, FallingBodyRaisesOneEnterWithTheFloorAndOneExitWhenItLeaves) {
  Harness h;
  Engine& e = h.engine();
  const int moveLand = Layers::NameToLayer("MoveLand");
  GameObject& floor = test::Box(e, "Floor", {0, 0, 0}, {10, 1, 10}, moveLand);
  GameObject& ball = test::Ball(e, "Ball", {0, 3, 0}, 0.5f);
  test::ContactLog& ballLog = test::Log(ball);
  test::ContactLog& floorLog = test::Log(floor);

  h.StepSeconds(3);
  // The ball then lies on the floor until the 3 s are over without adding entries.
  ASSERT_EQ(ballLog.entries.size(), 1u);
  EXPECT_EQ(ballLog.entries[0].kind, "enter");
  EXPECT_EQ(ballLog.entries[0].other, "Floor");
  // The normal points from the other collider towards the one notified: up for the ball, down for
  // the floor.
  EXPECT_NEAR(ballLog.entries[0].normal.y, 1.0f, 1e-3f);
  // The floor's velocity relative to the falling ball points up.
  EXPECT_GT(ballLog.entries[0].relativeVelocity.y, 4.0f);
  ASSERT_EQ(floorLog.entries.size(), 1u);
  EXPECT_EQ(floorLog.entries[0].other, "Ball");
  EXPECT_NEAR(floorLog.entries[0].normal.y, -1.0f, 1e-3f);
  // Floor top at 0.5 plus the ball's radius of 0.5.
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);

  ball.GetComponent<Rigidbody>()->SetVelocity({0, 8, 0});
  h.StepSeconds(0.5);
  EXPECT_EQ(ballLog.Count("exit"), 1);
  EXPECT_EQ(floorLog.Count("exit"), 1);
  EXPECT_EQ(ballLog.Count("enter"), 1);
}

// MoverName uses these values as indexes into its name table, so the two orders must match.
enum class Mover { KinematicBody, DynamicBody, PlainCollider };

class PhysicsTriggerTest : public ::testing::TestWithParam<Mover> {};

TEST_P(PhysicsTriggerTest, OneTriggerEnterPerEntry) {
  Harness h;
  Engine& e = h.engine();
  GameObject& zone = test::Spawn(e, "Zone", {0, 0, 0}, 0,
                                 [](GameObject& go) { go.AddComponent<BoxCollider>()->isTrigger = true; });
  GameObject& mover = test::Spawn(e, "Mover", {-3, 0, 0}, 0, [](GameObject& go) {
    go.AddComponent<SphereCollider>()->radius = 0.25f;
    // A plain collider gets no Rigidbody and is moved by its transform alone.
    if (GetParam() == Mover::PlainCollider) return;
    auto* rb = go.AddComponent<Rigidbody>();
    // Gravity would pull the dynamic body away from the zone's height on its way there.
    rb->useGravity = false;
    rb->isKinematic = GetParam() == Mover::KinematicBody;
  });
  test::Log(zone);
  test::Log(mover);
  // A dynamic body is driven by velocity, 3 / 0.5 = 6 units per second for a move of 3, and then
  // halted; the others are set along in 15 frames of 0.2 units. Three extra frames leave time for
  // callbacks to arrive.
  auto moveTo = [&](float x) {
    if (GetParam() == Mover::DynamicBody) {
      auto* rb = mover.GetComponent<Rigidbody>();
      rb->SetVelocity({(x - mover.transform().position().x) / 0.5f, 0, 0});
      h.StepSeconds(0.5);
      rb->SetVelocity({0, 0, 0});
      h.Step(3);
      return;
    }
    const float from = mover.transform().position().x;
    for (int i = 1; i <= 15; ++i) {
      mover.transform().SetPosition({from + (x - from) * static_cast<float>(i) / 15.0f, 0, 0});
      h.Step();
    }
    h.Step(3);
  };
  moveTo(0);
  EXPECT_EQ(test::Log(mover).Count("trigger"), 1);
  EXPECT_EQ(test::Log(zone).Count("trigger"), 1);
  moveTo(-3);
  moveTo(0);
  // Going out adds no trigger entry; coming back in adds the second.
  EXPECT_EQ(test::Log(mover).Count("trigger"), 2);
  EXPECT_EQ(test::Log(zone).Count("trigger"), 2);
  EXPECT_EQ(test::Log(zone).entries.back().other, "Mover");
  EXPECT_EQ(test::Log(zone).Count("enter"), 0);
}

std::string MoverName(const ::testing::TestParamInfo<Mover>& info) {
  const char* names[] = {"KinematicBody", "DynamicBody", "PlainCollider"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Movers, PhysicsTriggerTest,
                         ::testing::Values(Mover::KinematicBody, Mover::DynamicBody, Mover::PlainCollider),
                         MoverName);

// RemovalName indexes its table by these values, so keep both in the same order.
enum class Removal { DestroyObject, DisableCollider, DeactivateObject };

class PhysicsRemovalTest : public ::testing::TestWithParam<Removal> {};

TEST_P(PhysicsRemovalTest, ColliderThatLeftRaisesNoLateCallbacks) {
  Harness h;
  Engine& e = h.engine();
  GameObject& floor = test::Box(e, "Floor", {0, 0, 0}, {10, 1, 10});
  // The ball starts 0.2 above its resting height of 1, so it has settled by the time the logs are
  // added.
  GameObject& ball = test::Ball(e, "Ball", {0, 1.2f, 0}, 0.5f);
  h.StepSeconds(1);
  // Logs added once the ball rests: only what follows the removal is recorded.
  test::ContactLog& floorLog = test::Log(floor);
  test::ContactLog& ballLog = test::Log(ball);
  switch (GetParam()) {
    case Removal::DestroyObject:
      e.Destroy(ball);
      break;
    case Removal::DisableCollider:
      ball.GetComponent<SphereCollider>()->SetEnabled(false);
      break;
    case Removal::DeactivateObject:
      ball.SetActive(false);
      break;
  }
  h.StepSeconds(1);
  // Taking the ball away raises no exit on the floor either.
  EXPECT_TRUE(floorLog.entries.empty());
  // A destroyed ball takes its log along.
  if (GetParam() != Removal::DestroyObject) {
    EXPECT_TRUE(ballLog.entries.empty());
  }
}

std::string RemovalName(const ::testing::TestParamInfo<Removal>& info) {
  const char* names[] = {"DestroyObject", "DisableCollider", "DeactivateObject"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Removals, PhysicsRemovalTest,
                         ::testing::Values(Removal::DestroyObject, Removal::DisableCollider,
                                           Removal::DeactivateObject),
                         RemovalName);

TEST(PhysicsContacts, ColliderDisabledInACallbackGetsNoCallbackLaterInThatStep) {
  Harness h;
  Engine& e = h.engine();
  GameObject& floor = test::Box(e, "Floor", {0, 0, 0}, {10, 1, 10});
  GameObject& left = test::Ball(e, "Left", {-2, 2, 0}, 0.5f);
  // Same height and size as the left ball, mirrored in X, so that both touch down together.
  GameObject& right = test::Ball(e, "Right", {2, 2, 0}, 0.5f);
  test::Log(left);
  test::Log(right);
  // Both land in the same step; the first to be reported switches the other one off.
  test::Log(floor).react = [&](test::ContactLog&, Collider& other) {
    GameObject& rest = &other.gameObject() == &left ? right : left;
    rest.GetComponent<SphereCollider>()->SetEnabled(false);
  };
  h.StepSeconds(2);
  EXPECT_EQ(test::Log(floor).Count("enter"), 1);
  // Which ball is reported first is left open, so the sum is checked: one ball got a single
  // callback, the other none.
  EXPECT_EQ(test::Log(left).entries.size() + test::Log(right).entries.size(), 1u);
}

}  // namespace
}  // namespace platform
