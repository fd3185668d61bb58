// Hook order of behaviours across scene loads, instantiation, activation, disabling and destruction.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"
#include "tests/platform/core/tracer.h"

namespace platform {
namespace {

using test::Tracer;
using testing::Harness;
using Trace = std::vector<std::string>;

// Pins down the order in which the engine calls behaviour hooks. Tracers append their hook names
// to one shared trace, which the tests clear after setup and then compare as a whole, so a
// missing, extra or misplaced call fails. Loading the scene through the harness already runs a
// frame, so starts and first updates are over by the time a test acts. A repeated Update raises a
// tracer's counter without adding to the trace, which is why later frames leave no Update lines.
Trace g_trace;

class ConfigReader : public Behaviour {
 public:
  int configured = 0;
  // The -1 tells an Awake that never ran from one that ran before configuration, which would leave
  // 0.
  int seenInAwake = -1;
  void Awake() override { seenInAwake = configured; }
};

class Spawner : public Behaviour {
 public:
  int spawnOnFrame = 2;
  void Update() override {
    if (engine().time.frameCount != spawnOnFrame) return;
    g_trace.push_back("Spawner.Update");
    static const Prefab prefab{"C", [](GameObject& root) {
                                 root.name = "C";
                                 root.AddComponent<Tracer>()->trace = &g_trace;
                               }};
    engine().Instantiate(prefab);
    g_trace.push_back("Spawner.Update done");
  }
  void LateUpdate() override {
    if (engine().time.frameCount == spawnOnFrame) g_trace.push_back("Spawner.LateUpdate");
  }
};

void BuildLifecycleScene(Scene& scene) {
  GameObject& a = scene.CreateGameObject("A");
  a.AddComponent<Tracer>()->trace = &g_trace;
  GameObject& b = scene.CreateGameObject("B");
  b.AddComponent<Tracer>()->trace = &g_trace;
  // B already has its Tracer, yet it does not wake: hooks wait until the builder has returned, and
  // by then B is inactive.
  b.SetActive(false);
  GameObject& child = scene.CreateGameObject("AChild", &a.transform());
  child.AddComponent<Tracer>()->trace = &g_trace;
  auto* reader = scene.CreateGameObject("Config").AddComponent<ConfigReader>();
  reader->configured = 7;  // set after AddComponent, as scene builders do: Awake must see it
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trace.clear();
    SceneRegistry::Global().Register("test.Lifecycle", BuildLifecycleScene);
  }
};

TEST_F(LifecycleTest, SceneLoadWakesActiveObjectsAfterConfigurationAndStartsThemBeforeUpdate) {
  Harness h;
  ASSERT_TRUE(h.LoadScene("test.Lifecycle"));
  // Awake and OnEnable come in pairs, object by object, while both Starts precede the first
  // Update. B is absent because it is inactive.
  EXPECT_EQ(g_trace, (Trace{"A.Awake", "A.OnEnable", "AChild.Awake", "AChild.OnEnable", "A.Start",
                            "AChild.Start", "A.Update", "AChild.Update"}));
  EXPECT_EQ(h.FindObjectOfType<ConfigReader>()->seenInAwake, 7);
}

TEST_F(LifecycleTest, ObjectInstantiatedInUpdateIsAwakeAtOnceAndStartedBeforeTheFrameEnds) {
  Harness h;
  h.LoadScene("test.Lifecycle");
  // The load has already advanced the frame count, so the target is counted from the current one:
  // the next step is the spawning frame.
  h.engine().CreateGameObject("Spawner").AddComponent<Spawner>()->spawnOnFrame =
      static_cast<int>(h.engine().time.frameCount) + 1;
  g_trace.clear();
  h.Step(1);
  // C wakes inside the Instantiate call but starts after LateUpdate, so its first Update falls in
  // the next frame.
  EXPECT_EQ(g_trace, (Trace{"Spawner.Update", "C.Awake", "C.OnEnable", "Spawner.Update done",
                            "Spawner.LateUpdate", "C.Start"}));
  g_trace.clear();
  h.Step(1);
  EXPECT_EQ(g_trace, (Trace{"C.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
  Harness h;
  h.LoadScene("test.Lifecycle");
  GameObject* b = h.FindIncludingInactive("B");
  ASSERT_NE(b, nullptr);
  g_trace.clear();
  b->SetActive(true);
  // Outside a builder or factory, SetActive wakes the object before it returns; no step is needed.
  EXPECT_EQ(g_trace, (Trace{"B.Awake", "B.OnEnable"}));
  h.Step(1);
  b->SetActive(false);
  b->SetActive(true);
  // The second activation adds only OnEnable: Awake and Start are not repeated.
  EXPECT_EQ(g_trace, (Trace{"B.Awake", "B.OnEnable", "B.Start", "B.Update", "B.OnDisable", "B.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildren) {
  Harness h;
  h.LoadScene("test.Lifecycle");
  g_trace.clear();
  h.Find("A")->SetActive(false);
  EXPECT_EQ(g_trace, (Trace{"A.OnDisable", "AChild.OnDisable"}));
  EXPECT_FALSE(h.FindIncludingInactive("AChild")->activeInHierarchy());
  // Deactivating a parent leaves the child's own flag alone; only its effective state changes.
  EXPECT_TRUE(h.FindIncludingInactive("AChild")->activeSelf());
}

TEST_F(LifecycleTest, DestroyInMidFrameTearsDownAtTheFrameEndWithChildren) {
  Harness h;
  h.LoadScene("test.Lifecycle");
  GameObject* a = h.Find("A");
  Ref<GameObject> aRef(a);
  Ref<Tracer> childTracer(h.Find("AChild")->GetComponent<Tracer>());
  g_trace.clear();
  h.engine().Destroy(*a);
  EXPECT_TRUE(aRef) << "destroy waits for the end of the frame";
  h.Step(1);
  // Hooks go through the tree in two passes, first every OnDisable and then every OnDestroy,
  // parents before children.
  EXPECT_EQ(g_trace, (Trace{"A.OnDisable", "AChild.OnDisable", "A.OnDestroy", "AChild.OnDestroy"}));
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(childTracer);
  EXPECT_EQ(h.Find("AChild"), nullptr);
}

// Tears its neighbours' trees about as it goes: one deactivated while its own tree is walked, one destroyed.
class TearsOthers : public Tracer {
 public:
  Ref<GameObject> deactivate, destroy;
  void OnDisable() override {
    Tracer::OnDisable();
    if (GameObject* go = deactivate.get()) go->SetActive(false);
  }
  void OnDestroy() override {
    Tracer::OnDestroy();
    // This only requests the destroy; Z's hooks start once X's tree is finished, but still within
    // the same step.
    if (GameObject* go = destroy.get()) engine().Destroy(*go);
  }
};

TEST_F(LifecycleTest, ATeardownWhoseHooksDeactivateAndDestroyOtherTreesFinishesEveryTree) {
  Harness h;
  // Builds a root with two leaves, so "X" gives X, X1 and X2, each with a Tracer.
  auto tree = [&h](const char* root) {
    GameObject& top = h.engine().CreateGameObject(root);
    for (const char* leaf : {"1", "2"}) {
      GameObject& child = h.engine().CreateGameObject(std::string(root) + leaf, &top.transform());
      child.AddComponent<Tracer>()->trace = &g_trace;
    }
    top.AddComponent<Tracer>()->trace = &g_trace;
    return Ref<GameObject>(&top);
  };
  Ref<GameObject> x = tree("X"), y = tree("Y"), z = tree("Z");
  // The deeper level shows that the walk goes level by level: X2 comes before X1a, which a
  // depth-first walk would visit right after X1.
  GameObject& deep = h.engine().CreateGameObject("X1a", &h.Find("X1")->transform());
  deep.AddComponent<Tracer>()->trace = &g_trace;
  auto* tearer = h.Find("X1")->AddComponent<TearsOthers>();
  // Sets its lines apart from those of X1's plain Tracer, which sits on the same object.
  tearer->label = "X1.tearer";
  tearer->trace = &g_trace;
  tearer->deactivate = y;
  tearer->destroy = z;
  h.Step();
  g_trace.clear();
  h.engine().Destroy(*x);
  h.Step();
  // Y's three OnDisable lines sit in the middle of X's pass because SetActive runs them at once,
  // inside the tearer's hook; the walk over X then carries on with X2.
  EXPECT_EQ(g_trace,
            (Trace{"X.OnDisable", "X1.OnDisable", "X1.tearer.OnDisable", "Y.OnDisable", "Y1.OnDisable",
                   "Y2.OnDisable", "X2.OnDisable", "X1a.OnDisable", "X.OnDestroy", "X1.OnDestroy",
                   "X1.tearer.OnDestroy", "X2.OnDestroy", "X1a.OnDestroy", "Z.OnDisable", "Z1.OnDisable",
                   "Z2.OnDisable", "Z.OnDestroy", "Z1.OnDestroy", "Z2.OnDestroy"}));
  EXPECT_FALSE(x);
  EXPECT_FALSE(z);
  EXPECT_EQ(h.FindIncludingInactive("X1a"), nullptr);
  EXPECT_EQ(h.FindIncludingInactive("Z2"), nullptr);
  ASSERT_TRUE(y);
  EXPECT_FALSE(y->activeSelf());
  EXPECT_EQ(y->transform().childCount(), 2);
}

TEST_F(LifecycleTest, DestroyingABehaviourLeavesItsObject) {
  Harness h;
  h.LoadScene("test.Lifecycle");
  GameObject* a = h.Find("A");
  g_trace.clear();
  h.engine().Destroy(*a->GetComponent<Tracer>());
  // Refused with a log entry, so only the Tracer is removed and the object stays.
  h.engine().Destroy(a->transform());
  h.Step(1);
  EXPECT_EQ(g_trace, (Trace{"A.OnDisable", "A.OnDestroy"}));
  EXPECT_EQ(a->GetComponent<Tracer>(), nullptr);
  EXPECT_EQ(h.Find("A"), a);
  EXPECT_TRUE(h.Logged("Destroying a Transform is not allowed; destroy its GameObject instead"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledSeconds) {
  Harness h;
  h.LoadScene("test.Lifecycle");
  Ref<GameObject> a(h.Find("A"));
  h.engine().Destroy(*a, 0.5f);
  // The checks at 0.4 s and 0.6 s lie a tenth of a second to each side of the 0.5 s delay, clear
  // of frame rounding.
  h.StepSeconds(0.4);
  EXPECT_TRUE(a);
  h.StepSeconds(0.2);
  EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesAndEnablingItAgainDoesNotRestart) {
  Harness h;
  h.LoadScene("test.Lifecycle");
  auto* tracer = h.Find("A")->GetComponent<Tracer>();
  tracer->SetEnabled(false);
  int updates = tracer->updates;
  h.Step(3);
  EXPECT_EQ(tracer->updates, updates);
  g_trace.clear();
  tracer->SetEnabled(true);
  h.Step(1);
  EXPECT_EQ(g_trace, (Trace{"A.OnEnable"}));
  EXPECT_EQ(tracer->updates, updates + 1);
}

}  // namespace
}  // namespace platform
