// The pool of copies: what leaves play is parked and handed out again for its own template, copies switched
// off in play are parked all the same, and what pooled copies make comes from their pool.
#include "minigames/shared/copy_pool.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/testing/harness.h"

namespace {

using minigames_shared::CopyPool;
using minigames_shared::RemoveCopy;
using platform::GameObject;
using platform::Prefab;
using platform::Quat;
using platform::Vec3;
using platform::testing::Harness;

// A copy's life is followed here: Take builds it or reuses a parked one, RemoveCopy switches it
// off and parks it, and the next Take for the same template gets it back. Each test has a Harness
// of its own, with the pool on a controller object in its scene. Object identity, the parked count
// and lookups in the scene tell a reused copy from one built anew or destroyed.
const Quat kNone(1, 0, 0, 0);
const Prefab kCar{"Car", [](GameObject& root) { root.scene().CreateGameObject("Wheel", &root.transform()); }};
const Prefab kLog{"Log", [](GameObject&) {}};

CopyPool& MakePool(Harness& h) {
  return *h.engine().CreateGameObject("Controller").AddComponent<CopyPool>();
}

TEST(CopyPool, ARemovedCopyIsParkedAndHandedOutAgainForItsOwnTemplateOnly) {
  Harness h;
  CopyPool& pool = MakePool(h);
  GameObject& car = pool.Take(kCar, {1, 0, 0}, kNone);
  // Counted once the car and its wheel exist, so the comparison at the end sees only what is built
  // from here on.
  const std::size_t objects = h.engine().activeScene().objects().size();
  RemoveCopy(h.engine(), car);
  EXPECT_FALSE(car.activeSelf());
  EXPECT_EQ(pool.parked(), 1);
  // The copy is already parked. Adding it a second time would let two later takes receive the same
  // object.
  RemoveCopy(h.engine(), car);
  EXPECT_EQ(pool.parked(), 1) << "parked once";
  // The car lies parked at this point, so a pool that paid no heed to the template would hand it
  // out here.
  GameObject& log = pool.Take(kLog, {2, 0, 0}, kNone);
  EXPECT_NE(&log, &car) << "another template gets a copy of its own";
  GameObject& again = pool.Take(kCar, {5, 0, 3}, kNone);
  EXPECT_EQ(&again, &car);
  EXPECT_TRUE(again.activeSelf());
  EXPECT_EQ(again.transform().position(), Vec3(5, 0, 3));
  EXPECT_EQ(pool.parked(), 0);
  // The log has no child and adds one object. A car built anew would have added two more, its root
  // and its wheel.
  EXPECT_EQ(h.engine().activeScene().objects().size(), objects + 1) << "only the log was built";
}

TEST(CopyPool, ACopySwitchedOffInPlayIsParkedWhenRemovedAndTakenUnderItsNewParent) {
  Harness h;
  CopyPool& pool = MakePool(h);
  GameObject& laneA = pool.Take(kLog, {0, 0, 0}, kNone);
  GameObject& laneB = pool.Take(kLog, {4, 0, 0}, kNone);
  GameObject& train = pool.Take(kCar, {0, 0, -5}, kNone, &laneA.transform());
  // A delayed lane hides its train between passes.
  train.SetActive(false);
  RemoveCopy(h.engine(), train);
  EXPECT_EQ(pool.parked(), 1);
  // Same template, other parent: the copy has to move from lane A to lane B, and to be switched on
  // again although play, not the pool, had switched it off.
  GameObject& next = pool.Take(kCar, {4, 0, 5}, kNone, &laneB.transform());
  EXPECT_EQ(&next, &train);
  EXPECT_EQ(next.transform().parent(), &laneB.transform());
  EXPECT_EQ(next.transform().position(), Vec3(4, 0, 5));
  EXPECT_TRUE(next.activeInHierarchy());
}

TEST(CopyPool, WithoutAPoolCopiesAreBuiltAndDestroyed) {
  Harness h;
  CopyPool& pool = MakePool(h);
  GameObject& loose = h.engine().CreateGameObject("Loose");
  // The loose object came from no pool, so the copy beside it is an ordinary one even though the
  // scene has a pool.
  GameObject& made = minigames_shared::CopyBeside(loose, kCar, {0, 0, 0}, kNone);
  RemoveCopy(h.engine(), made);
  h.Step();
  EXPECT_EQ(h.Find("Car(Clone)"), nullptr) << "not pooled: destroyed";
  GameObject& pooled = pool.Take(kLog, {0, 0, 0}, kNone);
  GameObject& effect = minigames_shared::CopyBeside(pooled, kCar, {1, 0, 0}, kNone);
  RemoveCopy(h.engine(), effect);
  EXPECT_EQ(pool.parked(), 1) << "made beside a pooled copy: from and back to its pool";
  // A pool that went away leaves its copies to be destroyed.
  h.engine().Destroy(pool.gameObject());
  h.Step();
  // The log was still in play when its pool went away. Its removal must fall back to destroying it
  // instead of reaching for a pool that is gone.
  RemoveCopy(h.engine(), pooled);
  h.Step();
  EXPECT_EQ(h.Find("Log(Clone)"), nullptr);
}

}  // namespace
