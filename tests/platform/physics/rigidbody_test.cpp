// Rigid bodies: kinematic and dynamic switching, force modes, frozen rotation, bouncing, and Transforms and
// bodies following each other.
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/testing/harness.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform {
namespace {

using testing::Harness;

// The object must already carry a Rigidbody: GetComponent gives null when there is none, and the
// result is dereferenced unchecked.
Rigidbody& BodyOf(GameObject& go) {
  return *go.GetComponent<Rigidbody>();
}

TEST(PhysicsBody, KinematicBodySwitchedToDynamicFalls) {
  Harness h;
  GameObject& box = test::Spawn(h.engine(), "Box", {0, 5, 0}, 0, [](GameObject& go) {
    go.AddComponent<BoxCollider>();
    go.AddComponent<Rigidbody>()->isKinematic = true;
  });
  h.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(box.transform().position().y, 5.0f);
  // The flag is written straight to the live component with no other call, so the steps that
  // follow have to pick up the change themselves.
  BodyOf(box).isKinematic = false;
  h.StepSeconds(0.5);
  // About g·t²/2 = 1.23 in half a second.
  EXPECT_NEAR(box.transform().position().y, 5.0f - 1.23f, 0.1f);
  // Half a second of gravity gives about -4.9, so the limit leaves room for the way the steps add
  // it up.
  EXPECT_LT(BodyOf(box).velocity().y, -4.0f);
}

// The expected speeds follow from a push of 10 on mass 2. Force gives 10 * 0.02 / 2 = 0.1,
// Acceleration drops the mass and gives 10 * 0.02 = 0.2, Impulse drops the time and gives 10 / 2 =
// 5, and VelocityChange drops both and gives 10.
TEST(PhysicsBody, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float expected;  // for (0, 0, 10) on 2 kg over one 0.02 s step
  };
  for (const Case& c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                        Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
    Harness h;
    GameObject& go = test::Ball(h.engine(), "Body", {0, 0, 0}, 0.5f);
    Rigidbody& rb = BodyOf(go);
    rb.mass = 2;
    rb.useGravity = false;
    rb.angularDrag = 0;
    rb.AddForce({0, 0, 10}, c.mode);
    // The force is added once but three steps are run. It has to act in the first step alone: if
    // it stayed on, Force would end at 0.3 instead of 0.1.
    h.Step(3);
    EXPECT_NEAR(rb.velocity().z, c.expected, 1e-5f) << static_cast<int>(c.mode);
    EXPECT_GT(go.transform().position().z, 0.0f);
  }
}

TEST(PhysicsBody, FrozenRotationStaysFrozenUnderAGlancingHit) {
  // The unfrozen run is the control: it proves that this hit does turn a free body, without which
  // the frozen run would show nothing.
  for (bool frozen : {true, false}) {
    Harness h;
    Engine& e = h.engine();
    GameObject& target = test::Spawn(e, "Target", {0, 0, 0}, 0, [&](GameObject& go) {
      go.AddComponent<BoxCollider>();
      auto* rb = go.AddComponent<Rigidbody>();
      rb->useGravity = false;
      rb->freezeRotation = frozen;
    });
    // The shot flies along z at 0.45 to the side of the target's centre, which gives the push a
    // lever arm about the y axis.
    GameObject& shot = test::Ball(e, "Shot", {0.45f, 0, -3}, 0.25f);
    BodyOf(shot).useGravity = false;
    BodyOf(shot).SetVelocity({0, 0, 10});
    h.StepSeconds(1);
    EXPECT_GT(target.transform().position().z, 0.1f) << "the shot must hit";
    const float turned = glm::degrees(glm::angle(target.transform().rotation()));
    if (frozen) {
      EXPECT_LT(turned, 0.01f);
      // The comparison is exact: a frozen body must gain no spin at all, not merely too little to
      // show in its rotation.
      EXPECT_EQ(BodyOf(target).angularVelocity(), Vec3(0));
    } else {
      EXPECT_GT(turned, 1.0f);
    }
  }
}

TEST(PhysicsBody, SphereWithFullBounceKeepsItsSpeedInAClosedBox) {
  Harness h;
  Engine& e = h.engine();
  // A 6 x 6 x 6 room.
  const Vec3 walls[][2] = {{{0, -3.5f, 0}, {8, 1, 8}}, {{0, 3.5f, 0}, {8, 1, 8}},  {{-3.5f, 0, 0}, {1, 8, 8}},
                           {{3.5f, 0, 0}, {1, 8, 8}},  {{0, 0, -3.5f}, {8, 8, 1}}, {{0, 0, 3.5f}, {8, 8, 1}}};
  // Each slab is 1 thick and centred 3.5 out, so its inner face is at 3. The slabs are 8 wide
  // around a 6 wide room, so they overlap at the edges and leave no gap for the ball.
  for (const auto& w : walls) test::Box(e, "Wall", w[0], w[1]);
  GameObject& ball = test::Spawn(e, "Ball", {0, 0, 0}, 0, [](GameObject& go) {
    auto* c = go.AddComponent<SphereCollider>();
    c->radius = 0.3f;
    // The walls keep their default material, so the combine modes must let the ball's values win:
    // the minimum of 0 and any friction is 0, and the maximum of 1 and a bounciness up to 1 is 1.
    c->material = {.friction = 0,
                   .bounciness = 1,
                   .frictionCombine = PhysicMaterialCombine::Minimum,
                   .bounceCombine = PhysicMaterialCombine::Maximum};
    auto* rb = go.AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->angularDrag = 0;
  });
  // The speed is sqrt(9 + 16 + 25), about 7.07. In ten seconds the ball covers some 70 units and
  // bounces many times on all three axes, so a small loss per bounce would add up past the 3%
  // allowed.
  const Vec3 start(3, 4, 5);
  BodyOf(ball).SetVelocity(start);
  h.StepSeconds(10);
  EXPECT_NEAR(glm::length(BodyOf(ball).velocity()), glm::length(start), 0.03f * glm::length(start));
  // The bound is the distance from the centre to a corner, 3 * sqrt(3) or about 5.2; a ball that
  // slipped through a wall and flew on would be beyond it.
  EXPECT_LT(glm::length(ball.transform().position()), 3.0f * std::sqrt(3.0f));
}

TEST(PhysicsBody, TransformsAndBodiesFollowEachOther) {
  Harness h;
  Engine& e = h.engine();
  GameObject& ball = test::Ball(e, "Ball", {0, 20, 0}, 0.5f);
  h.StepSeconds(0.5);
  const float fallen = ball.transform().position().y;
  EXPECT_LT(fallen, 19.0f);
  // Placing a dynamic body by its Transform puts the body there; it keeps falling from the new place.
  ball.transform().SetPosition({5, 50, 0});
  // The ball keeps the speed of its earlier fall, about 4.9, so one 0.02 s step takes it roughly
  // 0.1 below 50. That is why the height must lie strictly between 49 and 50.
  h.Step();
  EXPECT_NEAR(ball.transform().position().x, 5.0f, 1e-4f);
  EXPECT_GT(ball.transform().position().y, 49.0f);
  EXPECT_LT(ball.transform().position().y, 50.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(e, Ray({5, 100, 0}, {0, -1, 0}), 200, kAllLayers, hit));
  // The ray lands on top of the ball, one radius above its centre, which checks the collider's
  // place in the physics against the Transform.
  EXPECT_NEAR(hit.point.y, ball.transform().position().y + 0.5f, 1e-3f);
}

TEST(PhysicsBody, ChildOfAMovingKinematicPlatformRidesWithIt) {
  Harness h;
  Engine& e = h.engine();
  GameObject& platform = test::Spawn(e, "Platform", {0, 0, 0}, 0, [](GameObject& go) {
    go.AddComponent<BoxCollider>()->size = {2, 0.5f, 2};
    go.AddComponent<Rigidbody>()->isKinematic = true;
  });
  GameObject& rider = test::Spawn(e, "Rider", {0, 1, 0}, 0, [](GameObject& go) {
    go.AddComponent<BoxCollider>();
    go.AddComponent<Rigidbody>()->isKinematic = true;
  });
  // From here on the rider is moved through its parent alone; nothing sets its own position.
  rider.transform().SetParent(&platform.transform());
  for (int i = 1; i <= 30; ++i) {
    platform.transform().SetPosition({0.2f * static_cast<float>(i), 0, 0});
    h.Step();
  }
  RaycastHit hit;
  // Thirty moves of 0.2 bring the platform to x = 6. The rider is 1 high and centred at y = 1, so
  // a ray from above meets its top at 1.5 before it can reach the platform.
  ASSERT_TRUE(Physics::Raycast(e, Ray({6, 10, 0}, {0, -1, 0}), 20, kAllLayers, hit));
  EXPECT_EQ(hit.gameObject()->name, "Rider");
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
  // The starting place must be empty, so that neither collider has stayed behind.
  EXPECT_FALSE(Physics::Raycast(e, Ray({0, 10, 0}, {0, -1, 0}), 20, kAllLayers, hit));
}

TEST(PhysicsBody, KinematicMovePositionPushesADynamicBody) {
  Harness h;
  Engine& e = h.engine();
  GameObject& pusher = test::Spawn(e, "Pusher", {0, 0, 0}, 0, [](GameObject& go) {
    go.AddComponent<BoxCollider>();
    auto* rb = go.AddComponent<Rigidbody>();
    rb->isKinematic = true;
  });
  GameObject& crate = test::Spawn(e, "Crate", {1.5f, 0, 0}, 0, [](GameObject& go) {
    go.AddComponent<BoxCollider>();
    go.AddComponent<Rigidbody>()->useGravity = false;
  });
  for (int i = 1; i <= 10; ++i) {
    // The target is set before each step and advances 0.1 at a time, so the pusher travels to x =
    // 1 instead of jumping there.
    BodyOf(pusher).MovePosition({0.1f * static_cast<float>(i), 0, 0});
    h.Step();
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-5f);
  // The pusher's front face ends at 1 + 0.5 = 1.5, so a crate pushed ahead of it has its centre at
  // 2 or beyond, having started at 1.5.
  EXPECT_GT(crate.transform().position().x, 2.0f);
}

}  // namespace
}  // namespace platform
