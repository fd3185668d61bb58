// Coroutines whose code changes the scheduler under it: awaiting children while the table grows, and
// conditions that deactivate or destroy their own object or carry several captures.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

class Waiter : public Behaviour {
 public:
  int finished = 0;
  Coroutine Child() { co_await NextFrame{}; }
  Coroutine AwaitChild() {
    co_await Child();
    ++finished;
  }
  Coroutine Idle() { co_await WaitForSeconds{100}; }
};

TEST(SchedulerSafety, AwaitingAChildWhileTheCoroutineTableGrowsKeepsTheAwaitedId) {
  Harness h;
  auto* w = h.engine().CreateGameObject("Waiter").AddComponent<Waiter>();
  // One idle coroutine first, so that children (not parents) land on the table's growth points.
  w->StartCoroutine(w->Idle());
  constexpr int kParents = 700;
  for (int i = 0; i < kParents; ++i) w->StartCoroutine(w->AwaitChild());
  h.Step(3);
  EXPECT_EQ(w->finished, kParents);
  EXPECT_EQ(h.engine().runningCoroutineCount(), 1u);
}

class SelfStopper : public Behaviour {
 public:
  bool destroy = false;
  int checks = 0;
  bool resumed = false;
  Coroutine Watch() {
    // The condition lives in the coroutine's frame: reading its capture after the frame is gone is caught.
    co_await WaitUntil{[this, expected = 64] {
      ++checks;
      if (destroy) {
        engine().Destroy(gameObject());
      } else {
        gameObject().SetActive(false);
      }
      return expected == 64;
    }};
    resumed = true;
  }
};

TEST(SchedulerSafety, AConditionThatDeactivatesItsOwnObjectEndsItsCoroutineOnce) {
  Harness h;
  auto* s = h.engine().CreateGameObject("S").AddComponent<SelfStopper>();
  s->StartCoroutine(s->Watch());
  h.Step(2);
  EXPECT_EQ(s->checks, 1);
  EXPECT_FALSE(s->resumed);
  EXPECT_EQ(h.engine().runningCoroutineCount(), 0u);
}

TEST(SchedulerSafety, AConditionThatDestroysItsOwnObjectEndsWithIt) {
  Harness h;
  auto* s = h.engine().CreateGameObject("S").AddComponent<SelfStopper>();
  s->destroy = true;
  s->StartCoroutine(s->Watch());
  h.Step(3);
  EXPECT_EQ(h.Find("S"), nullptr);
  EXPECT_EQ(h.engine().runningCoroutineCount(), 0u);
}

// Conditions too big for a small-buffer closure, each awaited in its own full-expression.
class TwoGates : public Behaviour {
 public:
  int opened = 0;
  bool through = false;
  Coroutine Pass(double first, double second) {
    co_await WaitUntil{[this, first, second] { return opened >= first + second; }};
    co_await WaitWhile{[this, first, second] { return opened < first * second + 4; }};
    through = true;
  }
};

TEST(SchedulerSafety, TwoConditionsWithThreeCapturesEachAreKeptAndReleasedOnce) {
  Harness h;
  auto* g = h.engine().CreateGameObject("Gates").AddComponent<TwoGates>();
  g->StartCoroutine(g->Pass(1, 2));
  h.Step(2);
  g->opened = 3;
  h.Step(2);
  EXPECT_FALSE(g->through);
  g->opened = 6;
  h.Step(2);
  EXPECT_TRUE(g->through);
  EXPECT_EQ(h.engine().runningCoroutineCount(), 0u);
}

}  // namespace
}  // namespace platform
