// The scheduler: invokes by name and coroutines (delays, cancelling, repeating, waits, ownership).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Exercises invokes by name and coroutines on one Timed component, which records what ran in calls
// and frames. The fixture creates it on object T and steps once, so each case begins on frame 1
// with 1/30 s on the clock. The cases then schedule work, step the harness and compare the
// records. Names given as text are resolved through the component's operation table.
class Timed : public Behaviour {
 public:
  std::vector<std::string> calls;
  int frames = 0;
  bool flag = false;

  void Ping() { calls.push_back("Ping@" + std::to_string(engine().time.frameCount)); }
  void Pong() { calls.push_back("Pong"); }

  // The count rises before the wait, so starting the coroutine already adds 1. It has no end of
  // its own and runs until it is stopped or its owner goes.
  Coroutine CountFrames() {
    for (;;) {
      ++frames;
      co_await NextFrame{};
    }
  }
  Coroutine WaitForFlag() {
    co_await WaitUntil{[this] { return flag; }};
    calls.push_back("flag");
  }
  Coroutine Child() {
    calls.push_back("child start");
    co_await WaitForSeconds{0.1f};
    calls.push_back("child end");
  }
  Coroutine Parent() {
    co_await Child();
    calls.push_back("parent after child");
  }
  Coroutine Fixed() {
    co_await WaitForFixedUpdate{};
    // Records whether the coroutine really resumed inside a fixed step, not merely that it
    // resumed.
    calls.push_back(engine().time.inFixedTimeStep ? "fixed" : "not fixed");
  }

  const OperationTable* Operations() const override {
    // Built once and shared by all instances, so the returned pointer stays valid. The other
    // coroutines are not listed and are started by calling them directly.
    static const OperationTable table{PLATFORM_OP(Timed, Ping), PLATFORM_OP(Timed, Pong),
                                      PLATFORM_OP(Timed, CountFrames)};
    return &table;
  }
};

class SchedulingTest : public ::testing::Test {
 protected:
  Harness h;
  Timed* t = nullptr;
  void SetUp() override {
    t = h.engine().CreateGameObject("T").AddComponent<Timed>();
    h.Step(1);  // frame 1, time 1/30
  }
};

TEST_F(SchedulingTest, InvokeFiresOnTheFirstFrameAtOrPastItsDelay) {
  t->Invoke("Ping", 0.09f);  // due at 1/30 + 0.09, reached on frame 4 (4/30)
  EXPECT_TRUE(t->IsInvoking("Ping"));
  EXPECT_TRUE(t->IsInvoking());
  EXPECT_FALSE(t->IsInvoking("Pong"));
  h.Step(4);
  EXPECT_EQ(t->calls, (std::vector<std::string>{"Ping@4"}));
  EXPECT_FALSE(t->IsInvoking());
}

TEST_F(SchedulingTest, NegativeDelayCountsAsZero) {
  t->Invoke("Ping", -5.0f);
  // Even a delay that is already past waits for the next step: Ping runs on frame 2, not inside
  // Invoke.
  h.Step(1);
  EXPECT_EQ(t->calls, (std::vector<std::string>{"Ping@2"}));
}

TEST_F(SchedulingTest, CancelByNameLeavesTheOthersAndCancelAllClearsEverything) {
  t->Invoke("Ping", 0.1f);
  t->Invoke("Pong", 0.1f);
  t->CancelInvoke("Ping");
  h.StepSeconds(0.2);
  EXPECT_EQ(t->calls, (std::vector<std::string>{"Pong"}));
  t->Invoke("Ping", 0.1f);
  t->InvokeRepeating("Pong", 0.1f, 0.1f);
  t->CancelInvoke();
  EXPECT_FALSE(t->IsInvoking());
  h.StepSeconds(0.5);
  // The one entry is the Pong from the first half. Neither the new Ping nor the repeating Pong got
  // to run.
  EXPECT_EQ(t->calls.size(), 1u);
}

TEST_F(SchedulingTest, InvokeRepeatingFiresAtItsRateUntilCancelled) {
  t->InvokeRepeating("Pong", 0.0f, 0.1f);
  h.StepSeconds(0.95);  // fires at 0, 0.1, ..., 0.9
  EXPECT_EQ(t->calls.size(), 10u);
  t->CancelInvoke("Pong");
  h.StepSeconds(0.5);
  EXPECT_EQ(t->calls.size(), 10u);
}

TEST_F(SchedulingTest, UnknownOperationsAndBadRatesAreLoggedAndScheduleNothing) {
  t->Invoke("Nope", 0.1f);
  // A rate of 0 refuses the whole call, including the first firing after 0.1 s.
  t->InvokeRepeating("Ping", 0.1f, 0.0f);
  EXPECT_FALSE(t->IsInvoking());
  EXPECT_TRUE(h.Logged("Trying to Invoke method: T.Nope couldn't be called."));
  EXPECT_TRUE(h.Logged("InvokeRepeating Ping: the repeat rate must be above 0"));
}

TEST_F(SchedulingTest, CoroutineRunsAtOnceToItsFirstWaitThenOncePerFrame) {
  t->StartCoroutine(t->CountFrames());
  EXPECT_EQ(t->frames, 1);
  h.Step(3);
  EXPECT_EQ(t->frames, 4);
}

TEST_F(SchedulingTest, StopByHandleByNameAndAll) {
  CoroutineHandle a = t->StartCoroutine(t->CountFrames());
  t->StopCoroutine(a);
  h.Step(2);
  EXPECT_EQ(t->frames, 1);
  t->StartCoroutine("CountFrames");
  t->StopCoroutine("CountFrames");
  h.Step(2);
  // The counter is never reset: each start adds 1 at once, and each stop comes before a step could
  // add more, giving 1, 2 and 3.
  EXPECT_EQ(t->frames, 2);
  t->StartCoroutine(t->CountFrames());
  t->StopAllCoroutines();
  h.Step(2);
  EXPECT_EQ(t->frames, 3);
  EXPECT_EQ(h.engine().runningCoroutineCount(), 0u);
}

TEST_F(SchedulingTest, ConditionChildAndFixedStepWaits) {
  t->StartCoroutine(t->WaitForFlag());
  t->StartCoroutine(t->Parent());
  t->StartCoroutine(t->Fixed());
  h.Step(2);
  t->flag = true;
  h.StepSeconds(0.2);
  // Child starts inside StartCoroutine, and the fixed wait ends within the first two steps. The
  // flag is set after frame 3, so it is seen on frame 4. The child's 0.1 s began at 1/30 and is
  // due at about 4/30, and Parent goes on only once the child has ended.
  EXPECT_EQ(t->calls,
            (std::vector<std::string>{"child start", "fixed", "flag", "child end", "parent after child"}));
}

TEST_F(SchedulingTest, DisabledBehaviourKeepsItsCoroutinesAndInvokes) {
  t->StartCoroutine(t->CountFrames());
  t->Invoke("Pong", 0.05f);
  t->SetEnabled(false);
  h.Step(3);
  // One from the start and one for each of the three steps: disabling the behaviour does not pause
  // its coroutines.
  EXPECT_EQ(t->frames, 4);
  EXPECT_EQ(t->calls, (std::vector<std::string>{"Pong"}));
}

TEST_F(SchedulingTest, DeactivatedObjectLosesItsCoroutinesForGoodButItsInvokesStillFire) {
  t->StartCoroutine(t->CountFrames());
  // Due at 1/30 + 0.05, about 0.083 s, so it fires on frame 3 while the object is inactive.
  t->Invoke("Pong", 0.05f);
  t->gameObject().SetActive(false);
  h.Step(3);
  t->gameObject().SetActive(true);
  h.Step(2);
  // Still 1 after the object is active again: deactivation ended the coroutine rather than pausing
  // it.
  EXPECT_EQ(t->frames, 1);
  EXPECT_EQ(t->calls, (std::vector<std::string>{"Pong"}));
}

TEST_F(SchedulingTest, CoroutineOnAnInactiveObjectIsRefused) {
  t->gameObject().SetActive(false);
  EXPECT_FALSE(t->StartCoroutine(t->CountFrames()));
  // CountFrames() is called before StartCoroutine can refuse it, so a count of 0 also shows that a
  // coroutine's body does not run until it is started.
  EXPECT_EQ(t->frames, 0);
  EXPECT_TRUE(h.Logged("Coroutine couldn't be started because the game object 'T' is inactive!"));
}

TEST_F(SchedulingTest, DestroyedOwnerTakesItsCoroutinesAndInvokesAlong) {
  t->StartCoroutine(t->CountFrames());
  t->InvokeRepeating("Pong", 0.0f, 0.05f);
  h.engine().Destroy(t->gameObject());
  // The destroyed object is gone after this step, so t must not be used from here on. The checks
  // read the engine's counters instead.
  h.Step(1);
  EXPECT_EQ(h.engine().runningCoroutineCount(), 0u);
  EXPECT_EQ(h.engine().pendingInvokeCount(), 0u);
  h.Step(3);  // nothing left to call into the freed behaviour
}

// Behaviours start coroutines on events all through play: once a frame of each size has been given back,
// starting, running and ending coroutines takes nothing more from the heap.
TEST_F(SchedulingTest, FinishedCoroutineFramesAreReusedByLaterOnes) {
  auto cycle = [&] {
    t->StartCoroutine(t->Child());
    t->StartCoroutine(t->Parent());
    // Longer than the 0.1 s wait in Child, so both coroutines and the nested child finish and give
    // back their frames within the cycle.
    h.StepSeconds(0.3);
  };
  cycle();
  const std::uint64_t warm = coroutine_frames::HeapTakes();
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_EQ(coroutine_frames::HeapTakes(), warm);
  // One warm-up cycle plus 20 measured ones. This shows that the cycles did run to the end,
  // without which an unchanged heap count would prove little.
  EXPECT_EQ(std::count(t->calls.begin(), t->calls.end(), "parent after child"), 21);
}

}  // namespace
}  // namespace platform
