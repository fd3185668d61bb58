// The lane games' block: touch rules to tagged receivers and to the touching object, number conversion,
// self-removal with its effect, pooled copies counting afresh, bad names; the runner's pickups and verges on
// its controller; and where each game's pickups leave their sparkle.
#include "minigames/shared/lane_block.h"

#include <gtest/gtest.h>

#include "minigames/hop/content/hop_scene.h"
#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_player.h"
#include "minigames/hop/hop_scene_behaviours.h"
#include "minigames/shared/copy_pool.h"
#include "minigames/veer/content/veer_scene.h"
#include "minigames/veer/veer_scene_behaviours.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/testing/harness.h"
#include "tests/minigames/hop/hop_recorder.h"
#include "tests/minigames/veer/veer_fixture.h"

namespace {

using minigames_shared::LaneBlock;
using minigames_shared::TouchFunction;
using platform::GameObject;
using platform::testing::Harness;

// Touches are delivered by calling OnTriggerEnter directly with playerBody, so nothing has to move
// or overlap for one to count. A Recorder on the controller, and in some tests another on the
// player, lists the messages the block sends.
class LaneBlockTest : public ::testing::Test {
 protected:
  // The harness must stay the first member: the initializers below create objects in its engine,
  // and each component pointer needs the object declared before it.
  Harness h;
  GameObject& controllerObject = Tagged("GameController", "GameController");
  hop_test::Recorder* controller = controllerObject.AddComponent<hop_test::Recorder>();
  GameObject& playerObject = Tagged("Bunny", "Player");
  platform::BoxCollider* playerBody = playerObject.AddComponent<platform::BoxCollider>();
  GameObject& blockObject = h.engine().CreateGameObject("Block");
  LaneBlock* block = blockObject.AddComponent<LaneBlock>();

  GameObject& Tagged(const char* name, const char* tag) {
    GameObject& go = h.engine().CreateGameObject(name);
    go.tag = tag;
    return go;
  }
  // Steps a frame after each touch, so that a removal the touch asked for has taken effect before
  // the test looks at the block again.
  void Touch(int times = 1) {
    for (int i = 0; i < times; ++i) {
      if (platform::Ref<LaneBlock>(block).get()) block->OnTriggerEnter(*playerBody);
      h.Step();
    }
  }
};

TEST_F(LaneBlockTest, RemovesItselfOnTheLastAllowedTouchAndLeavesItsEffect) {
  block->removeAfterTouches = 2;
  // The effect's builder is empty because the name alone is enough: copies carry the template's
  // name plus "(Clone)", which is what Find looks for.
  block->deathEffect = platform::Prefab{"Poof", [](GameObject&) {}};
  h.Step();
  // Taken while the block is alive, so that after its removal the reference reads as null and
  // blockObject itself is not touched.
  platform::Ref<GameObject> ref(blockObject);
  Touch();
  EXPECT_TRUE(ref.get()) << "one touch of two";
  Touch();
  EXPECT_FALSE(ref.get());
  EXPECT_TRUE(h.Find("Poof(Clone)"));
}

// With a pool at work the second touch parks the copy by switching it off instead of destroying
// it. Each round then plays the same life again: touch one leaves it active, touch two parks it,
// the sparkle runs out, and Take hands the copy back with its limit at 2.
TEST_F(LaneBlockTest, APooledPickupAndItsEffectComeBackCountingAfresh) {
  auto& pool = *controllerObject.AddComponent<minigames_shared::CopyPool>();
  const platform::Prefab pickup{"Pickup", [](GameObject& root) {
                                  auto* b = root.AddComponent<LaneBlock>();
                                  b->removeAfterTouches = 2;
                                  b->deathEffect = platform::Prefab{
                                      "Sparkle", [](GameObject& fx) {
                                        fx.AddComponent<GameHop::HopRemoveAfter>()->removeAfter = 0.2f;
                                      }};
                                }};
  GameObject& copy = pool.Take(pickup, {0, 0, 0}, platform::Quat(1, 0, 0, 0));
  auto* pooled = copy.GetComponent<LaneBlock>();
  h.Step();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // No frame is stepped between the two touches, so the checks also show that the copy is parked
    // within the call itself.
    pooled->OnTriggerEnter(*playerBody);
    EXPECT_TRUE(copy.activeSelf()) << "one touch of two";
    pooled->OnTriggerEnter(*playerBody);
    EXPECT_FALSE(copy.activeSelf()) << "parked on the second";
    GameObject* sparkle = h.Find("Sparkle(Clone)");
    ASSERT_TRUE(sparkle);
    // 0.3 seconds outlasts the sparkle's 0.2, so by now it must have been put away.
    h.StepSeconds(0.3);
    EXPECT_FALSE(sparkle->activeSelf()) << "the spent effect is parked too";
    // The same address proves reuse: the pool gave back the parked copy and did not build a second
    // one.
    EXPECT_EQ(&pool.Take(pickup, {1, 0, 0}, platform::Quat(1, 0, 0, 0)), &copy);
    EXPECT_EQ(pooled->removeAfterTouches, 2);
  }
  // Counted when both the pickup and its sparkle already exist, so a third round that reuses them
  // leaves the number unchanged.
  const std::size_t objects = h.engine().activeScene().objects().size();
  pooled->OnTriggerEnter(*playerBody);
  pooled->OnTriggerEnter(*playerBody);
  // 0.1 seconds is only half of the sparkle's 0.2. Had the time spent in the earlier rounds been
  // carried over, the effect would be gone already.
  h.StepSeconds(0.1);
  EXPECT_TRUE(h.Find("Sparkle(Clone)")) << "the parked effect, shown again for its full time";
  EXPECT_EQ(h.engine().activeScene().objects().size(), objects) << "nothing new was built";
}

// A limit of 0 means no limit, not removal at once: five touches leave the block in place and
// isRemovable stays false.
TEST_F(LaneBlockTest, ZeroTouchesNeverRemoves) {
  block->removeAfterTouches = 0;
  block->touchFunctions = {TouchFunction{"Die", "Player", 0}};
  // Gives the "Die" message a receiver on the player.
  playerObject.AddComponent<hop_test::Recorder>();
  h.Step();
  platform::Ref<GameObject> ref(blockObject);
  Touch(5);
  EXPECT_TRUE(ref.get());
  EXPECT_FALSE(block->isRemovable);
}

// Of the six rules three have an effect. ChangeScore reaches the controller with 2.0f turned into
// 2, Touched goes to the touching object with the block as argument, and the last Die arrives as
// 1. The rules with an empty name, an empty tag or an unknown tag are passed over without stopping
// those behind them, which the closing "Die 1" proves.
TEST_F(LaneBlockTest, RulesRunInOrderWithFloatsArrivingAsInts) {
  auto* rider = playerObject.AddComponent<hop_test::Recorder>();
  block->touchFunctions = {TouchFunction{"ChangeScore", "GameController", 2.0f},
                           TouchFunction{"Touched", minigames_shared::kTouchTarget, 0},
                           TouchFunction{"", "Player", 0},
                           TouchFunction{"Die", "", 0},
                           TouchFunction{"Die", "NoSuchTag", 0},
                           TouchFunction{"Die", "Player", 1.0f}};
  h.Step();
  Touch();
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"ChangeScore 2"}));
  EXPECT_EQ(rider->calls, (std::vector<std::string>{"Touched Block", "Die 1"}));
}

// The rule's target exists and could take the score, so the empty list shows that the tag of the
// touching object is checked before any rule runs.
TEST_F(LaneBlockTest, OtherTagsDoNotTrigger) {
  block->touchFunctions = {TouchFunction{"ChangeScore", "GameController", 1}};
  playerObject.tag = "Untagged";
  h.Step();
  Touch();
  EXPECT_TRUE(controller->calls.empty());
}

// The argument sent is the block's transform, which becomes the player's parent.
TEST_F(LaneBlockTest, AttachToThisMakesTheTouchingPlayerRide) {
  auto* player = playerObject.AddComponent<GameHop::HopPlayer>();
  block->touchFunctions = {TouchFunction{"AttachToThis", minigames_shared::kTouchTarget, 0}};
  blockObject.transform().SetPosition({2, 0, 3});
  h.Step();
  Touch();
  EXPECT_EQ(playerObject.transform().parent(), &blockObject.transform());
  EXPECT_EQ(player->attachedToObject.get(), &blockObject.transform());
  // Moving the block from z 3 to 5 must put the player at exactly 5, so it sits level with the
  // block in z and was not merely shifted by 2. No step is needed, since the position follows from
  // the parent.
  blockObject.transform().SetPosition({2, 0, 5});
  EXPECT_FLOAT_EQ(playerObject.transform().position().z, 5) << "rides along";
}

TEST_F(LaneBlockTest, AMissingOperationOrAnUnconvertibleArgumentWarnsOncePerName) {
  playerObject.AddComponent<hop_test::Recorder>();
  block->touchFunctions = {TouchFunction{"NoSuchOperation", "Player", 0},
                           TouchFunction{"Move", minigames_shared::kTouchTarget, 0}};
  h.Step();
  // Read after the first step, so warnings from the setup don't enter the difference.
  const std::size_t before = platform::Log::Count(platform::LogLevel::Warning);
  Touch(4);
  EXPECT_TRUE(h.Logged("SendMessage NoSuchOperation has no receiver! (Bunny)"));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), before + 1)
      << "a transform to a string operation arrives empty; only the missing name warns, and once";
}

// The stage's vehicle comes without a collider, while OnTriggerEnter takes one; SetUp adds it
// before each test and Toucher looks it up.
class LaneBlockOnTheRunner : public ::testing::Test, public veer_test::Stage {
 protected:
  platform::Collider& Toucher() { return *vehicleObject.GetComponent<platform::SphereCollider>(); }
  void SetUp() override { vehicleObject.AddComponent<platform::SphereCollider>(); }
};

TEST_F(LaneBlockOnTheRunner, APickupScoresAHundredLeavesAndComesBackFromThePoolCountingAfresh) {
  game->itemDrops = {GameVeer::Types::ItemDrop{
      platform::Prefab{"Pickup",
                       [](GameObject& go) {
                         // A default-constructed rule is used on purpose: the scores below check
                         // that it adds 100 at the controller without any field being set.
                         go.AddComponent<LaneBlock>()->touchFunctions = {GameVeer::Types::TouchFunction{}};
                         go.GetComponent<LaneBlock>()->removeAfterTouches = 2;
                         go.GetComponent<LaneBlock>()->deathEffect = platform::Prefab{
                             "Sparkle", [](GameObject& fx) {
                               fx.AddComponent<GameVeer::VeerRemoveAfterTime>()->removeAfter = 0.5f;
                             }};
                       }},
      1}};
  // Set ahead of Begin, because Begin runs the controller's Start.
  game->precreateRoads = 0;
  Begin();
  GameObject& item = game->Pool()->Take(game->itemDrops[0].droppedObject, {0, 0, 0}, {1, 0, 0, 0});
  h.Step();
  auto* block = item.GetComponent<LaneBlock>();
  block->OnTriggerEnter(Toucher());
  EXPECT_EQ(game->score, 100);
  EXPECT_TRUE(item.activeSelf());
  block->OnTriggerEnter(Toucher());
  EXPECT_EQ(game->score, 200);
  EXPECT_FALSE(item.activeSelf()) << "parked after its second touch";
  // The pool holds the pickup alone at this point. The sparkle joins it once its 0.5 seconds are
  // over, which the 0.6 stepped below allow for, making 2.
  EXPECT_EQ(game->Pool()->parked(), 1);
  EXPECT_EQ(Count("Sparkle"), 1);
  h.StepSeconds(0.6);
  EXPECT_EQ(Count("Sparkle"), 0);
  EXPECT_EQ(game->Pool()->parked(), 2) << "the pickup's sparkle is parked too";
  GameObject& again = game->Pool()->Take(game->itemDrops[0].droppedObject, {2, 0, 0}, {1, 0, 0, 0});
  EXPECT_EQ(&again, &item) << "reused, not made anew";
  EXPECT_EQ(block->removeAfterTouches, 2);
  EXPECT_EQ(again.transform().position(), platform::Vec3(2, 0, 0));
}

// The same collider touches twice and only the vehicle's tag differs, so the tag alone decides
// between passing and crashing. The crash switches the vehicle off within the call, so no step is
// needed before the check.
TEST_F(LaneBlockOnTheRunner, AVergeCrashesTheVehicleAndOtherTagsPassThrough) {
  Begin();
  GameObject& verge = h.engine().CreateGameObject("Verge");
  auto* block = verge.AddComponent<LaneBlock>();
  block->touchFunctions = {GameVeer::Types::TouchFunction{"Die", "Player", 0}};
  vehicleObject.tag = "Untagged";
  block->OnTriggerEnter(Toucher());
  EXPECT_TRUE(vehicleObject.activeSelf());
  vehicleObject.tag = "Player";
  block->OnTriggerEnter(Toucher());
  EXPECT_FALSE(vehicleObject.activeSelf());
  EXPECT_TRUE(verge.activeSelf()) << "a verge stays";
}

// A game's first pickup as its scene builder makes it, with the sparkle it leaves and how far above the
// pickup that shows.
struct GamePickup {
  const char* game;
  // A plain function pointer, so the lambdas in the table must not capture anything; what they
  // need comes in through the holder.
  platform::Prefab (*pickup)(GameObject& holder);
  const char* sparkle;
  float lift;
};

// Each entry runs the game's own AddItems on a controller and takes element 0 of its list, so a
// change to the real scene's first pickup is tested here as well.
const GamePickup kGamePickups[] = {
    {"Hop",
     [](GameObject& holder) {
       auto* game = holder.AddComponent<GameHop::HopGameController>();
       scenes::hop_scene::AddItems(*game);
       return game->objectDrops[0].droppedObject;
     },
     "Sparkle", 0},
    {"Veer",
     [](GameObject& holder) {
       auto* game = holder.AddComponent<VeerGameController>();
       scenes::veer_scene::AddItems(*game);
       return game->itemDrops[0].droppedObject;
     },
     "CoinSparkle", 0.5f},
};

// Takes the player and its collider from LaneBlockTest and the game from the parameter.
class LaneBlockPickups : public LaneBlockTest, public ::testing::WithParamInterface<GamePickup> {};

TEST_P(LaneBlockPickups, APickupGoesOnItsTouchAndLeavesItsSparkleWhereItsGameShowsIt) {
  // The controller that holds the templates stays inactive: only its lists are read.
  GameObject& holder = h.engine().CreateGameObject("Templates");
  holder.SetActive(false);
  const platform::Prefab pickup = GetParam().pickup(holder);
  // Made by the engine and not taken from a pool, so the touch destroys the copy and the reference
  // becomes null.
  GameObject& copy = h.engine().Instantiate(pickup, {1, 0, 2}, platform::Quat(1, 0, 0, 0));
  platform::Ref<GameObject> ref(copy);
  h.Step();
  copy.GetComponent<LaneBlock>()->OnTriggerEnter(*playerBody);
  h.Step();
  EXPECT_FALSE(ref.get()) << "gone on its one touch";
  GameObject* sparkle = h.Find(std::string(GetParam().sparkle) + "(Clone)");
  ASSERT_TRUE(sparkle);
  // The pickup stood at (1, 0, 2), so the sparkle is due at (1, 0, 2) in Hop and at (1, 0.5, 2) in
  // Veer.
  EXPECT_EQ(sparkle->transform().position(), platform::Vec3(1, GetParam().lift, 2));
}

// The game's name becomes the end of the test's name, so names in the table must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Games, LaneBlockPickups, ::testing::ValuesIn(kGamePickups),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
