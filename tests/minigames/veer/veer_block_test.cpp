// Scene blocks of the runner: a pickup's default rule scores 100 at the controller, it leaves after its
// touches and comes back from the pool counting afresh; a verge crashes the vehicle.
#include "minigames/veer/veer_block.h"

#include <gtest/gtest.h>

#include "minigames/shared/copy_pool.h"
#include "minigames/veer/veer_scene_behaviours.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "tests/minigames/veer/veer_fixture.h"

namespace {

// The stage leaves the vehicle without a collider, so SetUp adds the one that Toucher passes to
// each touch.
class VeerBlockTest : public ::testing::Test, public veer_test::Stage {
 protected:
  platform::Collider& Toucher() { return *vehicleObject.GetComponent<platform::SphereCollider>(); }
  void SetUp() override { vehicleObject.AddComponent<platform::SphereCollider>(); }
};

// Two touches score 100 each and the second parks the pickup. Taking the template again must
// return the same object, at the new position and with its limit back at 2, or a reused pickup
// would leave too early.
TEST_F(VeerBlockTest, APickupScoresAHundredLeavesAndComesBackFromThePoolCountingAfresh) {
  game->itemDrops = {GameVeer::Types::ItemDrop{
      platform::Prefab{"Pickup",
                       [](platform::GameObject& go) {
                         // The rule keeps its default fields, so the score checks below cover
                         // those defaults.
                         go.AddComponent<GameVeer::VeerBlock>()->touchFunctions = {
                             GameVeer::Types::TouchFunction{}};
                         go.GetComponent<GameVeer::VeerBlock>()->removeAfterTouches = 2;
                         go.GetComponent<GameVeer::VeerBlock>()->deathEffect = platform::Prefab{
                             "Sparkle", [](platform::GameObject& fx) {
                               fx.AddComponent<GameVeer::VeerRemoveAfterTime>()->removeAfter = 0.5f;
                             }};
                       }},
      1}};
  // Must come before Begin, which runs the controller's Start.
  game->precreateRoads = 0;
  Begin();
  platform::GameObject& item = game->Pool()->Take(game->itemDrops[0].droppedObject, {0, 0, 0}, {1, 0, 0, 0});
  h.Step();
  auto* block = item.GetComponent<GameVeer::VeerBlock>();
  block->OnTriggerEnter(Toucher());
  EXPECT_EQ(game->score, 100);
  EXPECT_TRUE(item.activeSelf());
  block->OnTriggerEnter(Toucher());
  EXPECT_EQ(game->score, 200);
  EXPECT_FALSE(item.activeSelf()) << "parked after its second touch";
  // Only the pickup is parked so far; its sparkle follows after 0.5 seconds, within the 0.6
  // stepped below, and the count becomes 2.
  EXPECT_EQ(game->Pool()->parked(), 1);
  EXPECT_EQ(Count("Sparkle"), 1);
  h.StepSeconds(0.6);
  EXPECT_EQ(Count("Sparkle"), 0);
  EXPECT_EQ(game->Pool()->parked(), 2) << "the pickup's sparkle is parked too";
  platform::GameObject& again = game->Pool()->Take(game->itemDrops[0].droppedObject, {2, 0, 0}, {1, 0, 0, 0});
  EXPECT_EQ(&again, &item) << "reused, not made anew";
  EXPECT_EQ(block->removeAfterTouches, 2);
  EXPECT_EQ(again.transform().position(), platform::Vec3(2, 0, 0));
}

// One block and one collider serve both touches; changing the vehicle's tag is the only
// difference. With "Untagged" the Die rule has no effect, with "Player" it switches the vehicle
// off at once, and the block keeps standing.
TEST_F(VeerBlockTest, AVergeCrashesTheVehicleAndOtherTagsPassThrough) {
  Begin();
  platform::GameObject& verge = h.engine().CreateGameObject("Verge");
  auto* block = verge.AddComponent<GameVeer::VeerBlock>();
  block->touchFunctions = {GameVeer::Types::TouchFunction{"Die", "Player", 0}};
  vehicleObject.tag = "Untagged";
  block->OnTriggerEnter(Toucher());
  EXPECT_TRUE(vehicleObject.activeSelf());
  vehicleObject.tag = "Player";
  block->OnTriggerEnter(Toucher());
  EXPECT_FALSE(vehicleObject.activeSelf());
  EXPECT_TRUE(verge.activeSelf()) << "a verge stays";
}

}  // namespace
