// Lanes: how many crossing objects a lane gets and where they start, and the delayed lane's countdown.
#include "minigames/hop/hop_lane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/shared/copy_pool.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/testing/harness.h"

namespace {

using GameHop::HopLane;
using platform::GameObject;
using platform::testing::Harness;

// Traffic is made when a lane starts, so the tests build a lane here, change its fields and only
// then step the harness. After that they read the objects the lane lists, their places along z and
// the countdown to the next pass. The lane runs from z -7 to 7, and a delayed one keeps its
// objects hidden at the starting end until the wait is over. The last test takes its lane from a
// CopyPool, to compare a reused lane with a fresh one.
HopLane& MakeLane(Harness& h, float x) {
  GameObject& lane = h.engine().CreateGameObject("Lane");
  lane.transform().SetPosition({x, 0, 0});
  auto* hop = lane.AddComponent<HopLane>();
  hop->movingObjects = {platform::Prefab{"Car", [](GameObject&) {}}};
  // A drawn direction could swap the ends, and the expected positions depend on which end is the
  // start.
  hop->randomDirection = false;
  // Standing traffic, so the start positions stay where the lane put them.
  hop->moveSpeed = {0, 0};
  return *hop;
}

TEST(HopLane, OneOrTwoObjectsEachInsideItsOwnSlot) {
  Harness h;
  std::vector<HopLane*> lanes;
  // Enough lanes for both counts to turn up among the draws, each at its own x so that a car
  // placed on the wrong lane is noticed.
  for (int i = 0; i < 80; ++i) lanes.push_back(&MakeLane(h, static_cast<float>(i)));
  h.Step();
  int ones = 0, twos = 0;
  for (HopLane* lane : lanes) {
    const auto& objects = lane->movingObjectsList;
    ASSERT_GE(objects.size(), 1u);
    ASSERT_LE(objects.size(), 2u) << "three only for a draw of exactly 3.0";
    if (objects.size() == 1) {
      ++ones;
      continue;
    }
    ++twos;
    // L = 14 and two slots of 7: the first 1..6 units from laneStart, the second 8..13.
    const float first = objects[0].get()->transform().position().z + 7;
    const float second = objects[1].get()->transform().position().z + 7;
    // One unit stays free at both ends of a slot, so the two objects are never closer than 8 - 6 =
    // 2 units. The small tolerance is for float rounding.
    EXPECT_GE(first, 1 - 1e-4f);
    EXPECT_LE(first, 6 + 1e-4f);
    EXPECT_GE(second, 8 - 1e-4f);
    EXPECT_LE(second, 13 + 1e-4f);
    EXPECT_FLOAT_EQ(objects[1].get()->transform().position().x, lane->transform().position().x);
  }
  // Without these two checks the slot test could pass without having met a lane of two.
  EXPECT_GT(ones, 0);
  EXPECT_GT(twos, 0);
}

TEST(HopLane, EmptyTemplatesOrNoCountMeanNoTraffic) {
  Harness h;
  HopLane& empty = MakeLane(h, 0);
  empty.movingObjects.clear();
  HopLane& none = MakeLane(h, 1);
  // The draw is cut down to a whole number, so anything from 0 to 0.5 gives no objects.
  none.movingObjectsNumber = {0, 0.5f};
  h.Step();
  EXPECT_TRUE(empty.movingObjectsList.empty());
  EXPECT_TRUE(none.movingObjectsList.empty());
}

TEST(HopLane, DelayedLaneCountsDownOncePerObjectAndWarnsBeforeThePass) {
  Harness h;
  HopLane& lane = MakeLane(h, 0);
  // Any draw in this range is cut down to 2, which fixes the number of objects whatever the random
  // state.
  lane.movingObjectsNumber = {2, 2.5f};
  lane.moveDelay = 1;
  lane.warningTime = 0.9f;
  lane.moveSpeed = {5, 5};
  GameObject& warning = h.engine().CreateGameObject("Warning");
  // Starts switched off, so that only the lane can have turned it on.
  warning.SetActive(false);
  lane.warningEffect = warning;
  h.Step();
  ASSERT_EQ(lane.movingObjectsList.size(), 2u);
  const float dt = h.engine().time.deltaTime;
  // The start frame's Update already counted twice.
  EXPECT_NEAR(lane.moveDelayCount, 1 - 2 * dt, 1e-5f);
  h.Step();
  // Two objects take off one dt each, so a frame costs the wait 2 dt and the 1 s delay passes in
  // about half a second.
  EXPECT_NEAR(lane.moveDelayCount, 1 - 4 * dt, 1e-5f);
  for (const auto& object : lane.movingObjectsList) {
    EXPECT_FALSE(object.get()->activeSelf()) << "objects wait hidden";
    EXPECT_FLOAT_EQ(object.get()->transform().position().z, -7) << "at the near end";
  }
  EXPECT_TRUE(warning.activeSelf()) << "0.87 s left is within the warning time";
  // At 1/30 s a frame, 14 frames take off 28/30 = 0.93 s, more than the 0.87 s left.
  h.Step(14);
  EXPECT_FALSE(warning.activeSelf()) << "the pass has begun";
  EXPECT_TRUE(lane.movingObjectsList[0].get()->activeSelf());
}

TEST(HopLane, ReversedPassEndsBackAtTheNearEndAndRestartsTheWait) {
  Harness h;
  HopLane& lane = MakeLane(h, 0);
  lane.forceReverse = true;
  // One object, so here the wait runs down by a single dt a frame.
  lane.movingObjectsNumber = {1, 1.5f};
  lane.moveSpeed = {60, 60};
  lane.moveDelay = 0.05f;
  h.Step();
  ASSERT_EQ(lane.moveDirection, -1);
  GameObject* train = lane.movingObjectsList[0].get();
  EXPECT_FLOAT_EQ(train->transform().position().z, 7) << "reversed: waits at laneEnd";
  // Changed after the first wait was already set to 0.05 s, so it applies to the next one. The
  // long wait keeps the train parked at the end of the 12 frames, when the count has lost less
  // than 1 from 10.
  lane.moveDelay = 10;
  // 14 units at 60 units/s: arrived within a few frames.
  h.Step(12);
  EXPECT_FLOAT_EQ(train->transform().position().z, 7);
  EXPECT_GT(lane.moveDelayCount, 9);
  EXPECT_FALSE(train->activeSelf());
}

// A delayed lane with two kinds of traffic and a warning, built by the pool.
const platform::Prefab kPooledLane{"Lane", [](GameObject& root) {
                                     auto* lane = root.AddComponent<HopLane>();
                                     lane->movingObjects = {platform::Prefab{"Car", [](GameObject&) {}},
                                                            platform::Prefab{"Truck", [](GameObject&) {}}};
                                     lane->moveSpeed = {1, 3};
                                     lane->movingObjectsNumber = {1, 3};
                                     lane->minimumObjectGap = 0.5f;
                                     lane->moveDelay = 0.5f;
                                     // Longer than the whole 0.5 s delay, so the warning is due
                                     // from the start.
                                     lane->warningTime = 2;
                                     // A child of the lane's root, so it belongs to the copy and
                                     // is parked and reused with it.
                                     GameObject& lamp =
                                         root.scene().CreateGameObject("Lamp", &root.transform());
                                     lamp.SetActive(false);
                                     lane->warningEffect = lamp;
                                   }};

// A snapshot by value: the pool hands back the same object, so a reference to the first lane would
// simply show the second.
struct LaidLane {
  int direction;
  float speed, delay;
  bool warning;
  std::vector<std::string> kinds;
  std::vector<platform::Vec3> positions;
  // Compares the floats exactly, which is fair because the same seed leads to the same draws and
  // the same arithmetic.
  bool operator==(const LaidLane&) const = default;
};

LaidLane Describe(const HopLane& lane) {
  LaidLane laid{lane.moveDirection,
                lane.moveSpeed.x,
                lane.moveDelayCount,
                lane.warningEffect.get()->activeSelf(),
                {},
                {}};
  for (const auto& ref : lane.movingObjectsList) {
    laid.kinds.push_back(ref.get()->name);
    laid.positions.push_back(ref.get()->transform().position());
  }
  return laid;
}

TEST(HopLane, LaidAgainFromThePoolItStartsAsAFreshLaneWouldFromTheSameDraws) {
  Harness h;
  auto& pool = *h.engine().CreateGameObject("GameController").AddComponent<minigames_shared::CopyPool>();
  const platform::Quat none(1, 0, 0, 0);
  for (std::uint32_t seed : {3u, 11u, 29u}) {
    platform::Random::InitState(seed);
    GameObject& fresh = pool.Take(kPooledLane, {4, 0, 0}, none);
    h.Step();
    const LaidLane first = Describe(*fresh.GetComponent<HopLane>());
    // Played on a while: the wait ran out, the traffic drove, the warning came and went.
    h.Step(20);
    minigames_shared::RemoveCopy(h.engine(), fresh);
    // The same seed again, so that any difference must come from something the reused lane kept
    // from its first run.
    platform::Random::InitState(seed);
    GameObject& again = pool.Take(kPooledLane, {4, 0, 0}, none);
    // Makes sure the lane really was reused; a newly built one would match without proving
    // anything.
    ASSERT_EQ(&again, &fresh);
    h.Step();
    EXPECT_EQ(Describe(*again.GetComponent<HopLane>()), first) << "seed " << seed;
    // Left in play far away, so that the next seed starts from a freshly built lane.
    again.transform().SetPosition({100.0f + static_cast<float>(seed), 0, 0});
  }
}

}  // namespace
