// Scene switches started or shaped by callbacks: held background loads, builders that register scenes,
// and the registry each harness starts from.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Checks that scene switching holds up when a background load is left waiting, when a builder
// changes the registry it was started from, and when one harness follows another. Empty serves as
// the builder wherever only a scene's name matters. The cases register into the global registry
// while a harness is alive, and the last one shows that those entries go when it ends.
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
  // The test still owns the operation, but the switch to C dropped it from the engine, so allowing
  // it now must neither activate B nor mark it done.
  held->allowSceneActivation = true;
  h.Step(3);
  EXPECT_EQ(h.ActiveSceneName(), "test.Held.A");
  EXPECT_FALSE(held->isDone());
}

TEST(SceneSafety, ABuilderMayRegisterScenesAndReplaceItselfWhileItRuns) {
  Harness h;
  SceneRegistry::Global().Register("test.Grows", [label = std::string(64, 'g')](Scene& scene) {
    // These additions may make the registry move its entries, and the line after the loop replaces
    // the running builder's own entry.
    for (int i = 0; i < 64; ++i) SceneRegistry::Global().Register("test.Grows." + std::to_string(i), Empty);
    SceneRegistry::Global().Register("test.Grows", Empty);
    // The capture is read after that replacement, so the load has to keep the running builder
    // alive until it returns.
    scene.CreateGameObject(label);
  });
  ASSERT_TRUE(h.LoadScene("test.Grows"));
  EXPECT_NE(h.Find(std::string(64, 'g')), nullptr);
}

TEST(SceneSafety, EachHarnessLeavesTheSceneRegistryAsItFoundIt) {
  // Counted before a harness exists, so it is the state the later one must start from.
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

}  // namespace
}  // namespace platform
