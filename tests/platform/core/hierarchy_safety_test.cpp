// Hierarchy edits made by callbacks: parenting across scenes, re-parenting while a subtree is torn down or
// (de)activated, activation inside factories, and the pose Instantiate applies.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Checks that the object tree stays sound when it is edited at awkward moments. The fixture
// registers two small scenes and loads the first; the tests build trees in it, trigger a scene
// switch, destroy, deactivation or instantiation, then inspect parents, scenes and counts. Hooks
// counts wake, enable and disable calls, and other small behaviours re-parent objects from within
// their own hooks. Destroys and scene loads take effect in the next step, so those tests call Step
// before checking the outcome.
class Hooks : public Behaviour {
 public:
  int awakes = 0, enables = 0, disables = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

class HierarchySafety : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Global().Register("test.Safe.A", [](Scene& s) { s.CreateGameObject("InA"); });
    SceneRegistry::Global().Register("test.Safe.B", [](Scene& s) { s.CreateGameObject("InB"); });
    h.LoadScene("test.Safe.A");
  }
  Engine& engine() { return h.engine(); }
  Harness h;
};

TEST_F(HierarchySafety, AnObjectParentedUnderASurvivorMovesIntoItsSceneAndSurvivesTheSwitch) {
  GameObject& keep = engine().CreateGameObject("Keep");
  engine().DontDestroyOnLoad(keep);
  GameObject& child = engine().CreateGameObject("Child");
  engine().CreateGameObject("Grandchild", &child.transform());
  // Moves the whole subtree into the persistent scene, so the count of 3 below is Keep, Child and
  // Grandchild.
  child.transform().SetParent(&keep.transform());
  EXPECT_EQ(&child.scene(), &engine().persistentScene());

  engine().LoadScene("test.Safe.B");
  h.Step(1);
  ASSERT_EQ(h.ActiveSceneName(), "test.Safe.B");
  EXPECT_NE(h.Find("Keep/Child/Grandchild"), nullptr);
  EXPECT_EQ(engine().persistentScene().objects().size(), 3u);
}

TEST_F(HierarchySafety, ASurvivorParentedUnderASceneObjectGoesWithThatScene) {
  GameObject& holder = *h.Find("InA");
  GameObject& keep = engine().CreateGameObject("Keep");
  engine().DontDestroyOnLoad(keep);
  engine().CreateGameObject("KeepChild", &keep.transform());
  // A Ref turns false once its object is destroyed, while the plain reference `keep` would dangle
  // after the step.
  Ref<GameObject> kept(keep);
  keep.transform().SetParent(&holder.transform());
  EXPECT_EQ(&keep.scene(), &engine().activeScene());

  engine().LoadScene("test.Safe.B");
  h.Step(1);
  EXPECT_FALSE(kept);
  // Empty only if KeepChild went along with its parent.
  EXPECT_TRUE(engine().persistentScene().objects().empty());
}

// Hands its first child to `heir` when destroyed, as an effect that should play on would.
class HandsOffChild : public Behaviour {
 public:
  Ref<Transform> heir;
  void OnDestroy() override {
    // Runs while the child is itself going down with this object, so the move is refused and the
    // child is destroyed in place.
    if (transform().childCount() > 0) transform().GetChild(0)->SetParent(heir.get());
  }
};

TEST_F(HierarchySafety, ReparentingOutOfASubtreeBeingDestroyedIsRefusedAndLeavesTheNewParentWhole) {
  GameObject& live = engine().CreateGameObject("Live");
  GameObject& dying = engine().CreateGameObject("Dying");
  engine().CreateGameObject("Effect", &dying.transform());
  dying.AddComponent<HandsOffChild>()->heir = &live.transform();

  engine().Destroy(dying);
  h.Step(1);
  EXPECT_EQ(live.transform().childCount(), 0);
  for (Transform* child : live.transform().children()) EXPECT_FALSE(child->gameObject().name.empty());
  EXPECT_EQ(h.Find("Effect"), nullptr);
  EXPECT_TRUE(h.Logged("Transform.SetParent: 'Effect' is being destroyed; it stays where it is"));
}

// Adopts `orphan` when destroyed: a live object must not end up under a freed parent.
class AdoptsOnDestroy : public Behaviour {
 public:
  Ref<Transform> orphan;
  void OnDestroy() override { orphan->SetParent(&transform()); }
};

TEST_F(HierarchySafety, ParentingALiveObjectUnderOneBeingDestroyedIsRefused) {
  GameObject& live = engine().CreateGameObject("Live");
  GameObject& dying = engine().CreateGameObject("Dying");
  dying.AddComponent<AdoptsOnDestroy>()->orphan = &live.transform();
  engine().Destroy(dying);
  h.Step(1);
  // The refusal leaves Live as a root, so it does not go down with Dying.
  EXPECT_EQ(live.transform().parent(), nullptr);
  EXPECT_NE(h.Find("Live"), nullptr);
}

class LeavesOnDisable : public Hooks {
 public:
  void OnDisable() override {
    Hooks::OnDisable();
    // Takes this object out of its parent's child list while SetActive is still working through
    // the children. The base hook runs first so that the call is counted.
    transform().SetParent(nullptr);
  }
};

// With children Leaver, Next and Last, a walk by index over the changing list would miss Next:
// once Leaver is gone, Next slides to slot 0 and slot 1 holds Last.
TEST_F(HierarchySafety, AChildLeavingInOnDisableDoesNotMakeDeactivationSkipItsSibling) {
  GameObject& parent = engine().CreateGameObject("Parent");
  auto* leaver = engine().CreateGameObject("Leaver", &parent.transform()).AddComponent<LeavesOnDisable>();
  auto* next = engine().CreateGameObject("Next", &parent.transform()).AddComponent<Hooks>();
  auto* last = engine().CreateGameObject("Last", &parent.transform()).AddComponent<Hooks>();
  parent.SetActive(false);
  EXPECT_EQ(leaver->disables, 1);
  EXPECT_EQ(next->disables, 1);
  EXPECT_EQ(last->disables, 1);
  EXPECT_FALSE(next->gameObject().activeInHierarchy());
  // Leaver is now a root with its own active flag still set, so the inactive parent no longer
  // affects it.
  EXPECT_TRUE(leaver->gameObject().activeInHierarchy());
}

TEST_F(HierarchySafety, AnInactiveObjectActivatedInsideAFactoryIsWokenWhenTheFactoryEnds) {
  GameObject& sleeper = engine().CreateGameObject("Sleeper");
  sleeper.SetActive(false);
  // Added while the object is inactive, so Awake has not run yet; the counts of 1 below show that
  // the wake-up is neither lost nor repeated.
  auto* hooks = sleeper.AddComponent<Hooks>();
  const Prefab waker{"Waker", [&sleeper](GameObject&) { sleeper.SetActive(true); }};
  engine().Instantiate(waker);
  EXPECT_EQ(hooks->awakes, 1);
  EXPECT_EQ(hooks->enables, 1);
  EXPECT_TRUE(hooks->isActiveAndEnabled());
}

TEST_F(HierarchySafety, InstantiateAppliesItsPoseAndParentAfterTheFactory) {
  GameObject& parent = engine().CreateGameObject("Parent");
  parent.transform().SetPosition(Vec3(10, 0, 0));
  const Prefab offset{"Offset", [](GameObject& root) {
                        root.transform().SetLocalPosition(Vec3(1, 1, 1));
                        root.transform().SetLocalEulerAngles(Vec3(0, 45, 0));
                      }};
  // The pose is in world space and replaces the factory's: taken as local, the position would give
  // x = 15 under the parent at 10, and adding the rotations would give 135 degrees.
  GameObject& made =
      engine().Instantiate(offset, Vec3(5, 0, 0), QuatFromEuler(Vec3(0, 90, 0)), &parent.transform());
  EXPECT_NEAR(made.transform().position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(made.transform().position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(made.transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(made.transform().parent(), &parent.transform());
}

}  // namespace
}  // namespace platform
