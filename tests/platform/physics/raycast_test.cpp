// Ray tests: layer masks, ray length, triggers, one-sided planes and rays that start inside a collider.
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/testing/harness.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform {
namespace {

using testing::Harness;

// Head lies behind Box on the same ray, so it can only be reported if the mask drops Box before
// the nearest hit is chosen. Head's near surface is at 10 - 0.5 = 9.5 and Box's near face at 5 -
// 2/2 = 4. Nothing is spawned on MoveLand, so that mask must miss although the ray crosses both
// objects.
TEST(PhysicsRaycast, EachLayerSeesOnlyItsColliders) {
  Harness h;
  Engine& e = h.engine();
  // The head stands behind an item, as the pet does behind a prop.
  test::Ball(e, "Head", {0, 0, 10}, 0.5f, Layers::NameToLayer("PlayerAni"))
      .GetComponent<Rigidbody>()
      ->isKinematic = true;
  test::Box(e, "Box", {0, 0, 5}, {2, 2, 2}, Layers::NameToLayer("Item"));
  const Ray ray({0, 0, 0}, {0, 0, 1});
  struct Case {
    const char* layer;
    const char* hit;
    float distance;
  };
  for (const Case& c :
       {Case{"PlayerAni", "Head", 9.5f}, Case{"Item", "Box", 4.0f}, Case{"MoveLand", "", 0}}) {
    RaycastHit hit;
    const bool found = Physics::Raycast(e, ray, 800, Layers::GetMask({c.layer}), hit);
    // An empty name in the table marks a case that must miss. Those cases leave the loop here, so
    // `hit` is read only after a find.
    ASSERT_EQ(found, *c.hit != '\0') << c.layer;
    if (!found) continue;
    EXPECT_EQ(hit.gameObject()->name, c.hit) << c.layer;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.layer;
    // The normal points back against the ray, which travels along +z.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f) << c.layer;
  }
}

// One box is moved between casts instead of being spawned anew. The order in range, out of range,
// in range also shows that a target which was once too far is found again.
TEST(PhysicsRaycast, LengthIsRespectedForAMovedTarget) {
  Harness h;
  Engine& e = h.engine();
  const int item = Layers::NameToLayer("Item");
  GameObject& target = test::Box(e, "Target", {0, 0, 0}, {1, 1, 1}, item);
  // (near face distance, hit within 800)
  for (auto [face, expected] : {std::pair{799.0f, true}, std::pair{801.0f, false}, std::pair{10.0f, true}}) {
    // The box is 1 deep, so its centre goes half a unit behind the wanted face: 799 gives a centre
    // of 799.5, just within the 800 limit, and 801 gives 801.5.
    target.transform().SetPosition({0, 0, face + 0.5f});
    h.Step();
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast(e, Ray({0, 0, 0}, {0, 0, 1}), 800, 1 << item, hit), expected) << face;
    if (expected) {
      EXPECT_NEAR(hit.distance, face, 0.01f);
    }
  }
}

TEST(PhysicsRaycast, RayStartingInsideAColliderDoesNotReportIt) {
  Harness h;
  Engine& e = h.engine();
  // The wall is 1 thick, so its near face is at 10 - 0.5 = 9.5, the distance expected for every
  // shape around the origin.
  test::Box(e, "Wall", {0, 0, 10}, {4, 4, 1});
  auto box = [](GameObject& go) { go.AddComponent<BoxCollider>()->size = {2, 2, 2}; };
  auto sphere = [](GameObject& go) { go.AddComponent<SphereCollider>()->radius = 1; };
  auto capsule = [](GameObject& go) { go.AddComponent<CapsuleCollider>()->direction = 2; };
  // Queries count triggers unless told otherwise, as the next test shows, so this one has to be
  // missed because the ray starts inside it.
  auto trigger = [](GameObject& go) { go.AddComponent<BoxCollider>()->isTrigger = true; };
  for (const auto& add :
       {std::function<void(GameObject&)>(box), std::function<void(GameObject&)>(sphere),
        std::function<void(GameObject&)>(capsule), std::function<void(GameObject&)>(trigger)}) {
    GameObject& around = test::Spawn(e, "Around", {0, 0, 0}, 0, add);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(e, Ray({0, 0, 0}, {0, 0, 1}), 100, kAllLayers, hit));
    EXPECT_EQ(hit.gameObject()->name, "Wall");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // Each shape is destroyed and a step is run before the next one is spawned, so that a result
    // speaks for one shape alone.
    e.Destroy(around);
    h.Step();
  }
}

TEST(PhysicsRaycast, TriggersAreHitUnlessIgnored) {
  Harness h;
  Engine& e = h.engine();
  test::Spawn(e, "Zone", {0, 0, 3}, 0,
              [](GameObject& go) { go.AddComponent<BoxCollider>()->isTrigger = true; });
  test::Box(e, "Wall", {0, 0, 6}, {1, 1, 1});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(e, ray, 100, kAllLayers, hit));
  EXPECT_EQ(hit.gameObject()->name, "Zone");
  // The ray and mask are the same as above; the last argument alone lets the query pass through
  // Zone to the wall behind it.
  ASSERT_TRUE(Physics::Raycast(e, ray, 100, kAllLayers, hit, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject()->name, "Wall");

  std::vector<RaycastHit> hits;
  // The count is asserted before the elements are indexed, and the indexes expect the nearest hit
  // first.
  ASSERT_EQ(Physics::RaycastAll(e, ray, 100, kAllLayers, hits), 2);
  EXPECT_EQ(hits[0].gameObject()->name, "Zone");
  EXPECT_EQ(hits[1].gameObject()->name, "Wall");
}

TEST(PhysicsRaycast, PlaneIsHitOnlyFromAbove) {
  Harness h;
  Engine& e = h.engine();
  // The plane lies at y = 1 facing up. The ray from y = 5 meets its front there, while the one
  // from y = -5 comes from behind and must pass through.
  test::Spawn(e, "Floor", {0, 1, 0}, 0, [](GameObject& go) { go.AddComponent<PlaneCollider>(); });
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(e, Ray({2, 5, 2}, {0, -1, 0}), 100, kAllLayers, hit));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(e, Ray({2, -5, 2}, {0, 1, 0}), 100, kAllLayers, hit));
  // Outside its 10 x 10 there is nothing.
  EXPECT_FALSE(Physics::Raycast(e, Ray({6, 5, 0}, {0, -1, 0}), 100, kAllLayers, hit));
}

}  // namespace
}  // namespace platform
