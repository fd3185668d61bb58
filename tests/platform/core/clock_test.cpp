// The frame clock: fixed steps per frame, the delta cap, time scale, and scaled against real-time waits.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"
#include "tests/case_name.h"

namespace platform {
namespace {

using testing::Harness;
using testing::HarnessOptions;

// Drives an engine with chosen frame lengths and checks what game time makes of them. StepCounter
// counts FixedUpdate calls, and the parameterized test turns that running total into steps per
// frame, to be compared with a table. The plain tests change timeScale between steps and compare
// the scaled clock and waits with their real-time counterparts.
class StepCounter : public Behaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

struct StepCase {
  double frameTime;
  float timeScale;
  // One entry per frame to run. Time left over from one frame carries into the next, so 0.05 s
  // with 0.02 s steps gives 2, then 3.
  std::vector<int> stepsPerFrame;
};

class FixedStepTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTable, FramesGiveTheExpectedNumberOfFixedSteps) {
  const StepCase& c = GetParam();
  Harness h(HarnessOptions{.frameTime = c.frameTime});
  auto* counter = h.engine().CreateGameObject("Counter").AddComponent<StepCounter>();
  h.engine().time.timeScale = c.timeScale;
  std::vector<int> seen;
  for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
    int before = counter->steps;
    h.Step(1);
    seen.push_back(counter->steps - before);
  }
  EXPECT_EQ(seen, c.stepsPerFrame);
}

// A 1 s frame counts as 1/3 s, so the totals after each frame are 16, 33 and 50 steps, hence 16,
// 17, 17.
INSTANTIATE_TEST_SUITE_P(Clock, FixedStepTable,
                         ::testing::Values(StepCase{0.05, 1, {2, 3, 2, 3, 2, 3}},
                                           StepCase{1.0 / 30.0, 1, {1, 2, 2, 1, 2, 2}},
                                           StepCase{0.02, 1, {1, 1, 1}}, StepCase{0.05, 0, {0, 0, 0}},
                                           StepCase{0.05, 2, {5, 5}}, StepCase{1.0, 1, {16, 17, 17}}),
                         [](const auto& info) {
                           return "Frame" + ::test::CaseName(info.param.frameTime) + "s_Scale" +
                                  ::test::CaseName(info.param.timeScale);
                         });

TEST(Clock, LongFramesAreCappedAndTimeScaleScalesTheGameClockOnly) {
  Harness h(HarnessOptions{.frameTime = 1.0});
  h.Step(1);
  EXPECT_FLOAT_EQ(h.engine().time.deltaTime, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(h.engine().time.unscaledDeltaTime, 1.0f);
  h.engine().time.timeScale = 0;
  h.Step(2);
  // Only the first, capped frame moved game time; the two at scale zero still add 2 s of real
  // time.
  EXPECT_FLOAT_EQ(h.engine().time.time, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(h.engine().time.realtimeSinceStartup, 3.0f);
  EXPECT_EQ(h.engine().time.frameCount, 3);
}

class Waiter : public Behaviour {
 public:
  int scaledDone = 0, realDone = 0;
  Coroutine Scaled() {
    co_await WaitForSeconds{0.5f};
    ++scaledDone;
  }
  Coroutine Real() {
    co_await WaitForSecondsRealtime{0.5f};
    ++realDone;
  }
};

TEST(Clock, ScaledWaitsStallAtTimeScaleZeroWhileRealTimeWaitsResume) {
  Harness h;
  auto* w = h.engine().CreateGameObject("W").AddComponent<Waiter>();
  h.Step(1);
  w->StartCoroutine(w->Scaled());
  w->StartCoroutine(w->Real());
  h.engine().time.timeScale = 0;
  h.StepSeconds(1.0);
  EXPECT_EQ(w->scaledDone, 0);
  EXPECT_EQ(w->realDone, 1);
  h.engine().time.timeScale = 1;
  // The scaled wait made no progress at scale zero, so it still needs its full 0.5 s; the extra
  // 0.05 s is a margin for whole frames.
  h.StepSeconds(0.55);
  EXPECT_EQ(w->scaledDone, 1);
}

}  // namespace
}  // namespace platform
