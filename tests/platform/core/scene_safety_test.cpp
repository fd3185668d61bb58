// Scene switches started or shaped by callbacks: held background loads, builders that register scenes,
// the registry each harness starts from, and the fixed order of engine systems in each phase.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

void Empty(Scene&) {}

TEST(SceneSafety, ASceneSwitchDropsTheHeldBackgroundLoadsOfTheSceneItLeaves) {
  Harness h;
  SceneRegistry::Global().Register("test.Held.A", Empty);
  SceneRegistry::Global().Register("test.Held.B", Empty);
  SceneRegistry::Global().Register("test.Held.C", Empty);
  h.LoadScene("test.Held.A");
  std::shared_ptr<AsyncOperation> held = h.engine().LoadSceneAsync("test.Held.B");
  held->allowSceneActivation = false;
  h.Step(5);
  h.engine().LoadScene("test.Held.C");
  h.Step(1);
  ASSERT_EQ(h.ActiveSceneName(), "test.Held.C");

  std::shared_ptr<AsyncOperation> next = h.engine().LoadSceneAsync("test.Held.A");
  h.Step(6);
  EXPECT_TRUE(next->isDone());
  EXPECT_EQ(h.ActiveSceneName(), "test.Held.A");
  held->allowSceneActivation = true;
  h.Step(3);
  EXPECT_EQ(h.ActiveSceneName(), "test.Held.A");
  EXPECT_FALSE(held->isDone());
}

TEST(SceneSafety, ABuilderMayRegisterScenesAndReplaceItselfWhileItRuns) {
  Harness h;
  SceneRegistry::Global().Register("test.Grows", [label = std::string(64, 'g')](Scene& scene) {
    for (int i = 0; i < 64; ++i) SceneRegistry::Global().Register("test.Grows." + std::to_string(i), Empty);
    SceneRegistry::Global().Register("test.Grows", Empty);
    scene.CreateGameObject(label);
  });
  ASSERT_TRUE(h.LoadScene("test.Grows"));
  EXPECT_NE(h.Find(std::string(64, 'g')), nullptr);
}

TEST(SceneSafety, EachHarnessLeavesTheSceneRegistryAsItFoundIt) {
  const int before = SceneRegistry::Global().count();
  {
    Harness h;
    SceneRegistry::Global().Register("test.OneHarnessOnly", Empty);
    EXPECT_TRUE(h.engine().scenes().Has("test.OneHarnessOnly"));
  }
  Harness next;
  EXPECT_FALSE(next.engine().scenes().Has("test.OneHarnessOnly"));
  EXPECT_EQ(SceneRegistry::Global().count(), before);
}

// Systems that note their hooks in a shared trace; their places are fixed whichever is used first.
std::vector<std::string> g_phases;

class EarlySystem : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder{1001};
  explicit EarlySystem(Engine&) {}
  void OnVisibility() override { g_phases.push_back("early.visibility"); }
  void OnEndOfFrame() override { g_phases.push_back("early.end"); }
};

class LateSystem : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder{1002};
  explicit LateSystem(Engine&) {}
  void OnVisibility() override { g_phases.push_back("late.visibility"); }
  void OnEndOfFrame() override { g_phases.push_back("late.end"); }
};

TEST(SceneSafety, SystemsRunInTheirFixedOrderAndTheEndOfFrameComesAfterVisibility) {
  Harness h;
  h.engine().System<LateSystem>();
  h.engine().System<EarlySystem>();
  g_phases.clear();
  h.Step(1);
  EXPECT_EQ(g_phases,
            (std::vector<std::string>{"early.visibility", "late.visibility", "early.end", "late.end"}));
}

}  // namespace
}  // namespace platform
