// Deactivated colliders and bodies: they take part in nothing, and come back where their transform now is,
// meeting what they touch there as new objects do.
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/physics.h"
#include "platform/testing/harness.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform {
namespace {

using testing::Harness;

// The name of what a ray straight down at (x, z) hits first, or "" for nothing.
std::string HitBelow(Engine& e, float x, float z) {
  RaycastHit hit;
  const bool found = e.System<PhysicsWorld>().Raycast(Ray({x, 10, z}, {0, -1, 0}), 50, ~0, hit,
                                                      QueryTriggerInteraction::Collide);
  return found ? hit.collider->gameObject().name : "";
}

int CountWith(const test::ContactLog& log, const std::string& kind, const std::string& other) {
  int n = 0;
  for (const auto& entry : log.entries) n += entry.kind == kind && entry.other == other ? 1 : 0;
  return n;
}

GameObject& Block(Engine& e, Vec3 at, bool kinematic) {
  return test::Spawn(e, "Block", at, 0, [&](GameObject& go) {
    go.AddComponent<BoxCollider>()->size = {2, 1, 2};
    if (kinematic) go.AddComponent<Rigidbody>()->isKinematic = true;
  });
}

class PhysicsReactivation : public ::testing::TestWithParam<bool> {};

TEST_P(PhysicsReactivation, InactiveBlockIsMissedAndReturnsWhereItsTransformNowIs) {
  Harness h;
  Engine& e = h.engine();
  test::Box(e, "Floor", {0, -20, 0}, {100, 1, 100});
  GameObject& block = Block(e, {0, 0, 0}, GetParam());
  GameObject& first = test::Ball(e, "First", {0, 2, 0}, 0.5f);
  test::ContactLog& firstLog = test::Log(first);
  test::ContactLog& blockLog = test::Log(block);
  h.StepSeconds(2);
  EXPECT_EQ(CountWith(firstLog, "enter", "Block"), 1);
  EXPECT_NEAR(first.transform().position().y, 1.0f, 0.05f);
  EXPECT_EQ(HitBelow(e, 0.8f, 0.8f), "Block");

  block.SetActive(false);
  h.StepSeconds(3);
  EXPECT_NEAR(first.transform().position().y, -19.0f, 0.05f);
  EXPECT_EQ(CountWith(firstLog, "enter", "Block"), 1);
  EXPECT_EQ(CountWith(firstLog, "exit", "Block"), 0);
  EXPECT_EQ(HitBelow(e, 0.8f, 0.8f), "Floor");

  block.transform().SetPosition({10, 0, 0});
  block.SetActive(true);
  GameObject& second = test::Ball(e, "Second", {10, 2, 0}, 0.5f);
  test::ContactLog& secondLog = test::Log(second);
  h.StepSeconds(2);
  EXPECT_EQ(CountWith(secondLog, "enter", "Block"), 1);
  EXPECT_NEAR(second.transform().position().y, 1.0f, 0.05f);
  EXPECT_EQ(HitBelow(e, 10.8f, 0.8f), "Block");
  EXPECT_EQ(HitBelow(e, 0.8f, 0.8f), "Floor");
  EXPECT_EQ(CountWith(blockLog, "enter", "Second"), 1);
}

// Out and back in within one frame, under a ball at rest: the pair is found again, and the ball stays up.
TEST_P(PhysicsReactivation, BlockCycledUnderARestingBallMeetsItAgain) {
  Harness h;
  Engine& e = h.engine();
  test::Box(e, "Floor", {0, -20, 0}, {100, 1, 100});
  GameObject& block = Block(e, {0, 0, 0}, GetParam());
  GameObject& ball = test::Ball(e, "Ball", {0, 1.2f, 0}, 0.5f);
  test::ContactLog& log = test::Log(ball);
  h.StepSeconds(3);
  ASSERT_EQ(CountWith(log, "enter", "Block"), 1);

  block.SetActive(false);
  block.SetActive(true);
  h.StepSeconds(2);
  EXPECT_EQ(CountWith(log, "enter", "Block"), 2);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(StaticAndKinematic, PhysicsReactivation, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Kinematic" : "Static";
                         });

// A trigger coming back around a ball at rest reports the ball entering, once; while inactive it reports
// none.
TEST(PhysicsReactivationTrigger, TriggerReturningAroundARestingBallReportsItOnce) {
  Harness h;
  Engine& e = h.engine();
  test::Box(e, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& zone = test::Spawn(e, "Zone", {5, 0.5f, 0}, 0, [](GameObject& go) {
    auto* box = go.AddComponent<BoxCollider>();
    box->size = {2, 0.8f, 2};
    box->isTrigger = true;
  });
  test::ContactLog& zoneLog = test::Log(zone);
  test::Ball(e, "Ball", {0, 0.5f, 0}, 0.5f);
  h.StepSeconds(1);
  zone.SetActive(false);
  zone.transform().SetPosition({0, 0.5f, 0});
  h.StepSeconds(1);
  EXPECT_EQ(CountWith(zoneLog, "trigger", "Ball"), 0);
  zone.SetActive(true);
  h.StepSeconds(1);
  EXPECT_EQ(CountWith(zoneLog, "trigger", "Ball"), 1);
}

}  // namespace
}  // namespace platform
