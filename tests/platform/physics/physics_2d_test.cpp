// 2D queries: the topmost box under a point, the first box along a ray, layer masks and world scale.
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/testing/harness.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform {
namespace {

using testing::Harness;

GameObject& Box2D(Engine& e, std::string name, Vec3 position, Vec2 size, int layer = 0) {
  return test::Spawn(e, std::move(name), position, layer,
                     [&](GameObject& go) { go.AddComponent<BoxCollider2D>()->size = size; });
}

TEST(Physics2D, PointQueryPicksTheTopmostOfOverlappingBoxes) {
  for (float backZ : {1.0f, -1.0f}) {
    Harness h;
    Engine& e = h.engine();
    Box2D(e, "Front", {0, 0, 0}, {2, 2});
    Box2D(e, "Back", {1, 0, backZ}, {2, 2});
    const char* top = backZ < 0 ? "Back" : "Front";
    EXPECT_EQ(Physics::OverlapPoint2D(e, {0.5f, 0})->gameObject().name, top);
    // A zero direction is the same point query.
    EXPECT_EQ(Physics::Raycast2D(e, {0.5f, 0}, {0, 0}).gameObject()->name, top);
    EXPECT_EQ(Physics::OverlapPoint2D(e, {-0.5f, 0})->gameObject().name, "Front");
    EXPECT_EQ(Physics::OverlapPoint2D(e, {0, 3}), nullptr);
    EXPECT_FALSE(Physics::Raycast2D(e, {0, 3}, {0, 0}));
  }
}

TEST(Physics2D, RayHitsTheFirstBoxAlongIt) {
  Harness h;
  Engine& e = h.engine();
  const int item = Layers::NameToLayer("Item");
  Box2D(e, "Far", {6, 0, 0}, {1, 1});
  GameObject& near = Box2D(e, "Near", {3, 0, 5}, {1, 1}, item);
  RaycastHit2D hit = Physics::Raycast2D(e, {0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name, "Near");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
  EXPECT_EQ(hit.normal, Vec2(-1, 0));
  EXPECT_FALSE(Physics::Raycast2D(e, {0, 0}, {1, 0}, 2.0f));
  EXPECT_EQ(Physics::Raycast2D(e, {0, 0}, {1, 0}, 100, ~(1 << item)).gameObject()->name, "Far");
  EXPECT_FALSE(Physics::Raycast2D(e, {0, 0}, {-1, 0}));
  // World scale grows the box: the near face moves from 2.5 to 2.
  near.transform().SetLocalScale({2, 2, 1});
  EXPECT_NEAR(Physics::Raycast2D(e, {0, 0}, {1, 0}).distance, 2.0f, 1e-5f);
  // Disabled boxes are not found.
  near.GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast2D(e, {0, 0}, {1, 0}).gameObject()->name, "Far");
}

}  // namespace
}  // namespace platform
