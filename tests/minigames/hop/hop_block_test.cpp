// Touch rules: tagged receivers and the touching object, number conversion, self-removal, bad names.
#include "minigames/hop/hop_block.h"

#include <gtest/gtest.h>

#include "hop_recorder.h"
#include "minigames/hop/hop_player.h"
#include "minigames/hop/hop_scene_behaviours.h"
#include "minigames/shared/copy_pool.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"
#include "platform/testing/harness.h"

namespace {

using GameHop::HopBlock;
using GameHop::Types::TouchFunction;
using platform::GameObject;
using platform::testing::Harness;

// A controller, a player with a box collider and a block share one scene, and the recorders note
// the messages that reach them. Tests of the scene's own block fill in its public fields, take one
// step and then call Touch, which hands the player's collider straight to the trigger handler, so
// no physics contact is needed. The outcome is read from the recorders, the log, or whether the
// objects are still there. The pooled test makes its own pickup through a CopyPool instead.
class HopBlockTest : public ::testing::Test {
 protected:
  // Must stay the first member: the initialisers below run in declaration order and create their
  // objects through h.
  Harness h;
  GameObject& controllerObject = Tagged("GameController", "GameController");
  hop_test::Recorder* controller = controllerObject.AddComponent<hop_test::Recorder>();
  GameObject& playerObject = Tagged("Bunny", "Player");
  platform::BoxCollider* playerBody = playerObject.AddComponent<platform::BoxCollider>();
  GameObject& blockObject = h.engine().CreateGameObject("Block");
  HopBlock* block = blockObject.AddComponent<HopBlock>();

  GameObject& Tagged(const char* name, const char* tag) {
    GameObject& go = h.engine().CreateGameObject(name);
    go.tag = tag;
    return go;
  }
  // The step after each touch lets a removal asked for in the handler take effect before the test
  // looks.
  void Touch(int times = 1) {
    for (int i = 0; i < times; ++i) {
      if (platform::Ref<HopBlock>(block).get()) block->OnTriggerEnter(*playerBody);
      h.Step();
    }
  }
};

TEST_F(HopBlockTest, RemovesItselfOnTheLastAllowedTouchAndLeavesItsEffect) {
  block->removeAfterTouches = 2;
  block->deathEffect = platform::Prefab{"Poof", [](GameObject&) {}};
  h.Step();
  // Taken while the block still lives, because this handle turns null once the object is
  // destroyed, which a plain reference could not show.
  platform::Ref<GameObject> ref(blockObject);
  Touch();
  EXPECT_TRUE(ref.get()) << "one touch of two";
  Touch();
  EXPECT_FALSE(ref.get());
  EXPECT_TRUE(h.Find("Poof(Clone)"));
}

// With a pool in the scene, a used-up pickup is switched off and kept rather than destroyed, so
// its touch count and the effect's timer have to start again on reuse.
TEST_F(HopBlockTest, APooledPickupAndItsEffectComeBackCountingAfresh) {
  auto& pool = *controllerObject.AddComponent<minigames_shared::CopyPool>();
  const platform::Prefab pickup{"Pickup", [](GameObject& root) {
                                  auto* b = root.AddComponent<HopBlock>();
                                  b->removeAfterTouches = 2;
                                  b->deathEffect = platform::Prefab{
                                      "Sparkle", [](GameObject& fx) {
                                        // The effect lasts 0.2 s: the 0.3 s wait in the loop
                                        // outlasts it, the 0.1 s wait at the end does not.
                                        fx.AddComponent<GameHop::HopRemoveAfter>()->removeAfter = 0.2f;
                                      }};
                                }};
  GameObject& copy = pool.Take(pickup, {0, 0, 0}, platform::Quat(1, 0, 0, 0));
  auto* pooled = copy.GetComponent<HopBlock>();
  h.Step();
  // The second round plays on the object that Take handed back in the first, so it passes only if
  // the count was restored.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    pooled->OnTriggerEnter(*playerBody);
    EXPECT_TRUE(copy.activeSelf()) << "one touch of two";
    pooled->OnTriggerEnter(*playerBody);
    EXPECT_FALSE(copy.activeSelf()) << "parked on the second";
    GameObject* sparkle = h.Find("Sparkle(Clone)");
    ASSERT_TRUE(sparkle);
    h.StepSeconds(0.3);
    EXPECT_FALSE(sparkle->activeSelf()) << "the spent effect is parked too";
    // The same address proves reuse, and the call also switches the pickup on again for the next
    // round.
    EXPECT_EQ(&pool.Take(pickup, {1, 0, 0}, platform::Quat(1, 0, 0, 0)), &copy);
    EXPECT_EQ(pooled->removeAfterTouches, 2);
  }
  // Counted with the pickup in play and the spent effect parked; parked objects stay in the
  // scene's list, so reuse leaves the number unchanged.
  const std::size_t objects = h.engine().activeScene().objects().size();
  pooled->OnTriggerEnter(*playerBody);
  pooled->OnTriggerEnter(*playerBody);
  h.StepSeconds(0.1);
  EXPECT_TRUE(h.Find("Sparkle(Clone)")) << "the parked effect, shown again for its full time";
  EXPECT_EQ(h.engine().activeScene().objects().size(), objects) << "nothing new was built";
}

TEST_F(HopBlockTest, ZeroTouchesNeverRemoves) {
  // Zero means no limit rather than already used up.
  block->removeAfterTouches = 0;
  block->touchFunctions = {TouchFunction{"Die", "Player", 0}};
  playerObject.AddComponent<hop_test::Recorder>();
  h.Step();
  platform::Ref<GameObject> ref(blockObject);
  Touch(5);
  EXPECT_TRUE(ref.get());
  EXPECT_FALSE(block->isRemovable);
}

TEST_F(HopBlockTest, RulesRunInOrderWithFloatsArrivingAsInts) {
  auto* rider = playerObject.AddComponent<hop_test::Recorder>();
  // The 2.0f must arrive as the int 2. The touch target gets the block itself as argument, hence
  // "Touched Block". The empty function name, the empty tag and the unknown tag are passed over
  // without stopping the list, which the "Die 1" of the last rule proves.
  block->touchFunctions = {TouchFunction{"ChangeScore", "GameController", 2.0f},
                           TouchFunction{"Touched", GameHop::Types::kTouchTarget, 0},
                           TouchFunction{"", "Player", 0},
                           TouchFunction{"Die", "", 0},
                           TouchFunction{"Die", "NoSuchTag", 0},
                           TouchFunction{"Die", "Player", 1.0f}};
  h.Step();
  Touch();
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"ChangeScore 2"}));
  EXPECT_EQ(rider->calls, (std::vector<std::string>{"Touched Block", "Die 1"}));
}

TEST_F(HopBlockTest, OtherTagsDoNotTrigger) {
  block->touchFunctions = {TouchFunction{"ChangeScore", "GameController", 1}};
  playerObject.tag = "Untagged";
  h.Step();
  Touch();
  EXPECT_TRUE(controller->calls.empty());
}

TEST_F(HopBlockTest, AttachToThisMakesTheTouchingPlayerRide) {
  auto* player = playerObject.AddComponent<GameHop::HopPlayer>();
  block->touchFunctions = {TouchFunction{"AttachToThis", GameHop::Types::kTouchTarget, 0}};
  blockObject.transform().SetPosition({2, 0, 3});
  h.Step();
  Touch();
  EXPECT_EQ(playerObject.transform().parent(), &blockObject.transform());
  EXPECT_EQ(player->attachedToObject.get(), &blockObject.transform());
  // The player began at z 0 and the block at 3. Reading 5 after the block's move means he was put
  // at the block's own z when attached; had he kept his old place he would now be at 2.
  blockObject.transform().SetPosition({2, 0, 5});
  EXPECT_FLOAT_EQ(playerObject.transform().position().z, 5) << "rides along";
}

TEST_F(HopBlockTest, AMissingOperationOrAnUnconvertibleArgumentWarnsOncePerName) {
  playerObject.AddComponent<hop_test::Recorder>();
  block->touchFunctions = {TouchFunction{"NoSuchOperation", "Player", 0},
                           TouchFunction{"Move", GameHop::Types::kTouchTarget, 0}};
  h.Step();
  // Counted after the first step, so that warnings from the set-up do not enter the comparison.
  const std::size_t before = platform::Log::Count(platform::LogLevel::Warning);
  Touch(4);
  EXPECT_TRUE(h.Logged("SendMessage NoSuchOperation has no receiver! (Bunny)"));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), before + 1)
      << "a transform to a string operation arrives empty; only the missing name warns, and once";
}

}  // namespace
