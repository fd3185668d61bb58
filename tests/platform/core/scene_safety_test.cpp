// Scene switches started or shaped by callbacks: held background loads, builders that register scenes,
// loads asked for by the scene being left, teardowns that make objects, and the registry each harness
// starts from.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Runs scene loads inside a harness and checks which scene is active afterwards and which objects
// were destroyed. A test makes its Harness first and then registers builders in the global
// registry, because a harness puts the registry back as it found it when it ends. The components
// act in OnDestroy: Leaver asks for a scene while its own is torn down, and Bequeather makes a
// Latecomer, which counts its own end. The request and the count live outside the objects, so a
// test must set them before each run.
void Empty(Scene&) {}

TEST(SceneSafety, ASceneSwitchDropsTheHeldBackgroundLoadsOfTheSceneItLeaves) {
  Harness h;
  SceneRegistry::Global().Register("test.Held.A", Empty);
  SceneRegistry::Global().Register("test.Held.B", Empty);
  SceneRegistry::Global().Register("test.Held.C", Empty);
  h.LoadScene("test.Held.A");
  std::shared_ptr<AsyncOperation> held = h.engine().LoadSceneAsync("test.Held.B");
  // Set before the first step, so the load cannot activate in between.
  held->allowSceneActivation = false;
  h.Step(5);
  h.engine().LoadScene("test.Held.C");
  h.Step(1);
  ASSERT_EQ(h.ActiveSceneName(), "test.Held.C");

  std::shared_ptr<AsyncOperation> next = h.engine().LoadSceneAsync("test.Held.A");
  h.Step(6);
  EXPECT_TRUE(next->isDone());
  EXPECT_EQ(h.ActiveSceneName(), "test.Held.A");
  // Releasing the dropped load this late must not bring in its scene. It also stays not done, so
  // code waiting on isDone would keep waiting.
  held->allowSceneActivation = true;
  h.Step(3);
  EXPECT_EQ(h.ActiveSceneName(), "test.Held.A");
  EXPECT_FALSE(held->isDone());
}

TEST(SceneSafety, ABuilderMayRegisterScenesAndReplaceItselfWhileItRuns) {
  Harness h;
  // The label is longer than the usual in-place string buffer, so it lives on the heap. It is read
  // after the builder has replaced its own registry entry, which works only if the running builder
  // is kept alive until it returns.
  SceneRegistry::Global().Register("test.Grows", [label = std::string(64, 'g')](Scene& scene) {
    for (int i = 0; i < 64; ++i) SceneRegistry::Global().Register("test.Grows." + std::to_string(i), Empty);
    SceneRegistry::Global().Register("test.Grows", Empty);
    scene.CreateGameObject(label);
  });
  ASSERT_TRUE(h.LoadScene("test.Grows"));
  EXPECT_NE(h.Find(std::string(64, 'g')), nullptr);
}

enum class Ask { Request, Now, Background };

// Asks for another scene as its scene is torn down.
class Leaver : public Behaviour {
 public:
  // Static because the scene's builder adds the component without arguments; it is read when the
  // object is destroyed, not when it is made.
  static inline Ask ask = Ask::Request;
  void OnDestroy() override {
    switch (ask) {
      case Ask::Request:
        engine().LoadScene("test.Leave.Elsewhere");
        break;
      case Ask::Now:
        engine().LoadSceneNow("test.Leave.Elsewhere");
        break;
      case Ask::Background:
        engine().LoadSceneAsync("test.Leave.Elsewhere");
        break;
    }
  }
};

class LeavingScene : public ::testing::TestWithParam<Ask> {};

TEST_P(LeavingScene, ALoadAskedForByTheSceneBeingLeftIsDropped) {
  Harness h;
  Leaver::ask = GetParam();
  SceneRegistry::Global().Register("test.Leave",
                                   [](Scene& s) { s.CreateGameObject("L").AddComponent<Leaver>(); });
  SceneRegistry::Global().Register("test.Leave.Next", Empty);
  SceneRegistry::Global().Register("test.Leave.Elsewhere", Empty);
  ASSERT_TRUE(h.LoadScene("test.Leave"));
  ASSERT_TRUE(h.LoadScene("test.Leave.Next"));
  // Six frames are enough for a background load to finish, as in the held-load test, so one that
  // survived would show.
  h.Step(6);
  EXPECT_EQ(h.ActiveSceneName(), "test.Leave.Next");
}

INSTANTIATE_TEST_SUITE_P(EveryAsk, LeavingScene, ::testing::Values(Ask::Request, Ask::Now, Ask::Background),
                         [](const ::testing::TestParamInfo<Ask>& info) {
                           switch (info.param) {
                             case Ask::Request:
                               return "LoadScene";
                             case Ask::Now:
                               return "LoadSceneNow";
                             case Ask::Background:
                               return "LoadSceneAsync";
                           }
                           return "";
                         });

int g_latecomersDestroyed = 0;

class Latecomer : public Behaviour {
 public:
  void OnDestroy() override { ++g_latecomersDestroyed; }
};

// A surviving object whose OnDestroy leaves another object behind.
class Bequeather : public Behaviour {
 public:
  void OnDestroy() override { engine().CreateGameObject("Latecomer").AddComponent<Latecomer>(); }
};

TEST(SceneSafety, AnObjectMadeWhileTheEngineTearsDownIsTornDownToo) {
  g_latecomersDestroyed = 0;
  {
    // The scope ends the harness, and its engine with it, before the count is read.
    Harness h;
    GameObject& keeper = h.engine().CreateGameObject("Keeper");
    keeper.AddComponent<Bequeather>();
    h.engine().DontDestroyOnLoad(keeper);
    h.Step(1);
  }
  EXPECT_EQ(g_latecomersDestroyed, 1);
}

TEST(SceneSafety, EachHarnessLeavesTheSceneRegistryAsItFoundIt) {
  // Counted before the harness exists, as the state it must restore.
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
