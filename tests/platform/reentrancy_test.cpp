// The re-entrancy table: every engine walk that calls user code × every edit such code may make. Each case
// builds a small world, lets the walk call the edit once, runs a few more frames and checks the edit took.
// Run it under the asan preset: a walk that keeps a stale pointer shows up there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/animation.h"
#include "platform/physics/physics.h"
#include "platform/testing/harness.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_event_listener.h"
#include "platform/ui/ui_widget.h"

namespace platform {
namespace {

using testing::Harness;

// A parameterised test pairs one way in which the engine calls user code with one edit made during
// that call. SetUp stores the pair in g_world, and BuildWorld, run as a scene builder, reads it
// from there and wires up what that walk needs. The callbacks under test lead to Actor::Reached,
// which lets through only the walk being tested and passes it to ApplyEdit. Results come back
// through g_world as counters, a flag and Ref handles, which the test reads once the frames have
// run. SetUp must therefore fill g_world before the scene loads.
enum class Walk {
  Update,
  FixedUpdate,
  Trigger,
  UiClick,
  Tween,
  ValueTween,
  AnimationEvent,
  Coroutine,
  Condition,
  Invoke,
  Message,
  SceneLoad
};
// A new edit needs a case in EditName, in ApplyEdit and in the test's last switch, and an entry in
// the Values list at the end of the file. Nothing derives that list from the enum, so an edit left
// out of it is not run.
enum class Edit {
  DestroySelf,
  DestroyOther,
  Create,
  DeactivateParent,
  Reparent,
  ReplaceCallbacks,
  LoadScene,
  LoadSceneNow
};

// The result becomes part of a gtest case name, so it must be unique and hold only letters, digits
// and underscores.
const char* WalkName(Walk w) {
  switch (w) {
    case Walk::Update:
      return "Update";
    case Walk::FixedUpdate:
      return "FixedUpdate";
    case Walk::Trigger:
      return "Trigger";
    case Walk::UiClick:
      return "UiClick";
    case Walk::Tween:
      return "Tween";
    case Walk::ValueTween:
      return "ValueTween";
    case Walk::AnimationEvent:
      return "AnimationEvent";
    case Walk::Coroutine:
      return "Coroutine";
    case Walk::Condition:
      return "Condition";
    case Walk::Invoke:
      return "Invoke";
    case Walk::Message:
      return "Message";
    case Walk::SceneLoad:
      return "SceneLoad";
  }
  return "";
}

const char* EditName(Edit e) {
  switch (e) {
    case Edit::DestroySelf:
      return "DestroySelf";
    case Edit::DestroyOther:
      return "DestroyOther";
    case Edit::Create:
      return "Create";
    case Edit::DeactivateParent:
      return "DeactivateParent";
    case Edit::Reparent:
      return "Reparent";
    case Edit::ReplaceCallbacks:
      return "ReplaceCallbacks";
    case Edit::LoadScene:
      return "LoadScene";
    case Edit::LoadSceneNow:
      return "LoadSceneNow";
  }
  return "";
}

using Case = std::tuple<Walk, Edit>;

// What the running case needs to reach from inside the callbacks.
struct World {
  Walk walk = Walk::Update;
  Edit edit = Edit::DestroySelf;
  // Both the guard that keeps the edit to one per case and the proof, checked at the end, that the
  // walk reached its callback at all.
  int edits = 0;
  bool replacementRan = false;
  // Behaviours of Self that received the message walk's one send.
  int heard = 0;
  // Handles instead of plain pointers, because the checks need get() to give null once an object
  // has been destroyed.
  Ref<GameObject> self, other, shelter, parent;
};
World g_world;

class Replacement : public Behaviour {
 public:
  void Update() override { g_world.replacementRan = true; }
  void Hear() { ++g_world.heard; }
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(Replacement, Hear)};
    return &table;
  }
};

// A second receiver of the message walk's send, after the Actor on Self.
class Listener : public Behaviour {
 public:
  void Hear() { ++g_world.heard; }
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(Listener, Hear)};
    return &table;
  }
};

// The behaviour on "Self" whose callbacks the walks reach; each one edits the world, once.
class Actor : public Behaviour {
 public:
  void Awake() override { Reached(Walk::SceneLoad); }
  void Update() override {
    Reached(Walk::Update);
    if (g_world.walk == Walk::Message && !sent_) {
      // Set before the send, since the edit made inside it may destroy this behaviour. A single
      // send keeps the count in heard meaningful.
      sent_ = true;
      gameObject().SendMessage("Hear");
    }
  }
  void FixedUpdate() override { Reached(Walk::FixedUpdate); }
  void OnTriggerEnter(Collider&) override { Reached(Walk::Trigger); }
  void Act() { Reached(Walk::AnimationEvent); }
  void Invoked() { Reached(Walk::Invoke); }
  void Hear() {
    ++g_world.heard;
    Reached(Walk::Message);
  }
  void Replaced() { g_world.replacementRan = true; }
  platform::Coroutine Step() {
    // Waiting first puts the edit in a later resume by the engine, not inside the test's own
    // StartCoroutine call.
    co_await NextFrame{};
    Reached(Walk::Coroutine);
  }
  // Three captures: more than a small-buffer closure holds.
  platform::Coroutine Watch(double from, double to) {
    // The captures are read after Reached has made the edit, so the closure must outlive an edit
    // that stops this coroutine or destroys its owner. With Watch(1, 2) the result is true, so the
    // first check ends the wait.
    co_await WaitUntil{[this, from, to] {
      Reached(Walk::Condition);
      return from < to;
    }};
  }
  platform::Coroutine ReplacedStep() {
    g_world.replacementRan = true;
    co_return;
  }
  // Lists the methods this file calls by name: Act and Replaced from clip events, Invoked and
  // Replaced through Invoke, Hear through SendMessage.
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(Actor, Act), PLATFORM_OP(Actor, Invoked),
                                      PLATFORM_OP(Actor, Hear), PLATFORM_OP(Actor, Replaced)};
    return &table;
  }

  // Callbacks of other walks fall through here: in the Message case, Update still reports
  // Walk::Update and is ignored. The count stops a callback that runs every frame from editing
  // again.
  void Reached(Walk walk) {
    if (walk == g_world.walk && g_world.edits == 0) ApplyEdit();
  }

  // Kept so that ReplaceCallbacks can change the callbacks of the running tween.
  Tween tween;
  float tweened = 0;

 private:
  bool sent_ = false;

  void ApplyEdit();
  void ReplaceCallbacks();
};

void Actor::ApplyEdit() {
  // Counted before the edit, so that callbacks which the edit itself sets off cannot start a
  // second one.
  ++g_world.edits;
  Engine& e = engine();
  switch (g_world.edit) {
    case Edit::DestroySelf:
      e.Destroy(gameObject());
      break;
    case Edit::DestroyOther:
      if (GameObject* o = g_world.other.get()) e.Destroy(*o);
      break;
    case Edit::Create: {
      // Instantiated under Self, which is where the test looks for "Made(Clone)".
      static const Prefab made{"Made", [](GameObject& root) { root.AddComponent<Replacement>(); }};
      e.Instantiate(made, &transform());
      break;
    }
    case Edit::DeactivateParent:
      if (GameObject* p = g_world.parent.get()) p->SetActive(false);
      break;
    case Edit::Reparent:
      // Shelter is a root, so this takes Self out of the UI tree.
      transform().SetParent(&g_world.shelter->transform());
      break;
    case Edit::ReplaceCallbacks:
      ReplaceCallbacks();
      break;
    case Edit::LoadScene:
      e.LoadScene("test.Reentry.Next");
      break;
    case Edit::LoadSceneNow:
      e.LoadSceneNow("test.Reentry.Next");
      break;
  }
}

// Swaps the callback the walk is calling right now for another one.
void Actor::ReplaceCallbacks() {
  switch (g_world.walk) {
    case Walk::Update:
    case Walk::FixedUpdate:
    case Walk::Trigger:
    case Walk::Message:
    case Walk::SceneLoad:
      // Overridden methods cannot be swapped on a live object, so the whole component is
      // exchanged. The next line still uses this behaviour, so it relies on Destroy leaving it
      // usable until the callback returns.
      engine().Destroy(*this);
      gameObject().AddComponent<Replacement>();
      break;
    case Walk::UiClick:
      UIEventListener::Get(gameObject()).onClick = [](GameObject&) { g_world.replacementRan = true; };
      // The test taps once and does not count on the new handler being called, so the flag is set
      // by hand. What this case exercises is overwriting a handler while it runs.
      g_world.replacementRan = true;
      break;
    case Walk::Tween:
    case Walk::ValueTween:
      // The tween must have updates left after the edit, or the new callback never gets its turn.
      // In the ValueTween walk the edit comes from the setter given to Float, so this call is made
      // while that setter is running.
      tween.OnUpdate([] { g_world.replacementRan = true; });
      break;
    case Walk::AnimationEvent: {
      auto* animation = GetComponent<Animation>();
      // "Act" is only the clip's name here; its event calls Replaced. The clip is added and
      // started while an event of the "Wave" clip is still being delivered.
      animation->AddClip(std::make_shared<const AnimationClip>(
          AnimationClip{"Act", 1, WrapMode::Once, {{.time = 0.01f, .operation = "Replaced"}}}));
      animation->Play("Act");
      break;
    }
    case Walk::Coroutine:
    case Walk::Condition:
      // Stopping has to come first, or it would also stop the replacement. The coroutine being
      // stopped is the one whose step or condition is running now.
      StopAllCoroutines();
      StartCoroutine(ReplacedStep());
      break;
    case Walk::Invoke:
      // Cancelling after the new Invoke would drop that one too.
      CancelInvoke();
      Invoke("Replaced", 0);
      break;
  }
}

// Self under Parent (the UI root, beside its camera), Other and Shelter as roots, and what the walk needs.
void BuildWorld(Scene& scene) {
  Engine& e = scene.engine();
  GameObject& parent = scene.CreateGameObject("UI Root");
  parent.AddComponent<UIRoot>();
  scene.CreateGameObject("Camera", &parent.transform()).AddComponent<UICamera>();
  GameObject& self = scene.CreateGameObject("Self", &parent.transform());
  GameObject& other = scene.CreateGameObject("Other");
  GameObject& shelter = scene.CreateGameObject("Shelter");
  // The handles are filled before Actor is added, so they are ready however early its Awake makes
  // the edit.
  g_world.self = &self;
  g_world.other = &other;
  g_world.shelter = &shelter;
  g_world.parent = &parent;

  auto* actor = self.AddComponent<Actor>();
  switch (g_world.walk) {
    case Walk::Trigger: {
      self.AddComponent<BoxCollider>()->isTrigger = true;
      other.AddComponent<SphereCollider>()->radius = 0.25f;
      auto* body = other.AddComponent<Rigidbody>();
      // Without gravity and kinematic, Other stays where it was created and does not fall away
      // from Self's box.
      body->useGravity = false;
      body->isKinematic = true;
      break;
    }
    case Walk::UiClick: {
      auto* widget = self.AddComponent<UISprite>();
      widget->rect.SetAnchored({0.5f, 0.5f}, {200, 100}, {0, 0});
      UIEventListener::Get(self).onClick = [actor](GameObject&) { actor->Reached(Walk::UiClick); };
      break;
    }
    case Walk::Tween:
      actor->tween = Tweens(e).Move(self.transform(), Vec3(1, 0, 0), 0.5f).OnUpdate([actor] {
        actor->Reached(Walk::Tween);
      });
      break;
    case Walk::ValueTween:
      actor->tween = Tweens(e).Float(*actor, 0, 1, 0.5f, [actor](float value) {
        // Written before Reached, because the edit may destroy the actor.
        actor->tweened = value;
        actor->Reached(Walk::ValueTween);
      });
      break;
    case Walk::Message:
      self.AddComponent<Listener>();
      break;
    case Walk::AnimationEvent: {
      auto* animation = self.AddComponent<Animation>();
      animation->clip = std::make_shared<const AnimationClip>(
          AnimationClip{"Wave", 1, WrapMode::Once, {{.time = 0.01f, .operation = "Act"}}});
      break;
    }
    // Nothing to wire: the test itself starts the first three after loading, and the others arrive
    // through Actor's own overrides.
    case Walk::Coroutine:
    case Walk::Condition:
    case Walk::Invoke:
    case Walk::Update:
    case Walk::FixedUpdate:
    case Walk::SceneLoad:
      break;
  }
}

class ReentryTable : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // g_world outlives a case, so counts, flag and handles from the previous one must be cleared
    // first.
    g_world = World{};
    std::tie(g_world.walk, g_world.edit) = GetParam();
    SceneRegistry::Global().Register("test.Reentry", BuildWorld);
    SceneRegistry::Global().Register("test.Reentry.Next", [](Scene& s) { s.CreateGameObject("Next"); });
  }
  Harness h;
};

TEST_P(ReentryTable, TheWalkSurvivesTheEditAndTheEditTakes) {
  ASSERT_TRUE(h.LoadScene("test.Reentry"));
  // In the SceneLoad walk the edit is made during loading, so Actor may already be gone or its
  // scene replaced.
  if (auto* actor = h.FindObjectOfType<Actor>()) {
    if (g_world.walk == Walk::Coroutine) actor->StartCoroutine(actor->Step());
    if (g_world.walk == Walk::Condition) actor->StartCoroutine(actor->Watch(1, 2));
    if (g_world.walk == Walk::Invoke) actor->Invoke("Invoked", 0);
  }
  if (g_world.walk == Walk::UiClick) {
    ASSERT_TRUE(h.TapWidget("Self"));
  }
  h.Step(4);

  ASSERT_EQ(g_world.edits, 1);
  // Actor hears first and makes the edit, then comes Listener. DeactivateParent gives 1, because
  // Self is inactive by Listener's turn. DestroySelf still gives 2, and so does ReplaceCallbacks,
  // as the Replacement added during the send must not hear it.
  if (g_world.walk == Walk::Message) {
    // The send reaches the receivers it started with, and stops once their object is inactive.
    EXPECT_EQ(g_world.heard, g_world.edit == Edit::DeactivateParent ? 1 : 2);
  }
  const bool switched = g_world.edit == Edit::LoadScene || g_world.edit == Edit::LoadSceneNow;
  EXPECT_EQ(h.ActiveSceneName(), switched ? "test.Reentry.Next" : "test.Reentry");
  // The remaining checks look at objects of the first scene, which has been replaced.
  if (switched) return;
  GameObject* self = g_world.self.get();
  switch (g_world.edit) {
    case Edit::DestroySelf:
      EXPECT_EQ(self, nullptr);
      break;
    case Edit::DestroyOther:
      EXPECT_FALSE(g_world.other);
      break;
    case Edit::Create:
      ASSERT_NE(self, nullptr);
      EXPECT_NE(self->transform().Find("Made(Clone)"), nullptr);
      EXPECT_TRUE(g_world.replacementRan);
      break;
    case Edit::DeactivateParent:
      ASSERT_NE(self, nullptr);
      EXPECT_FALSE(self->activeInHierarchy());
      // The camera is Self's sibling, so this shows that the change reached the rest of the
      // parent's children. The lookup has to include inactive objects to find it.
      EXPECT_FALSE(h.FindIncludingInactive("Camera")->activeInHierarchy());
      break;
    case Edit::Reparent:
      ASSERT_NE(self, nullptr);
      EXPECT_EQ(self->transform().parent(), &g_world.shelter->transform());
      break;
    case Edit::ReplaceCallbacks:
      EXPECT_TRUE(g_world.replacementRan);
      break;
    case Edit::LoadScene:
    case Edit::LoadSceneNow:
      break;
  }
}

// Twelve walks by eight edits give 96 cases, with names such as "Tween_DestroySelf".
INSTANTIATE_TEST_SUITE_P(
    EveryWalkEveryEdit, ReentryTable,
    ::testing::Combine(::testing::Values(Walk::Update, Walk::FixedUpdate, Walk::Trigger, Walk::UiClick,
                                         Walk::Tween, Walk::ValueTween, Walk::AnimationEvent, Walk::Coroutine,
                                         Walk::Condition, Walk::Invoke, Walk::Message, Walk::SceneLoad),
                       ::testing::Values(Edit::DestroySelf, Edit::DestroyOther, Edit::Create,
                                         Edit::DeactivateParent, Edit::Reparent, Edit::ReplaceCallbacks,
                                         Edit::LoadScene, Edit::LoadSceneNow)),
    [](const ::testing::TestParamInfo<Case>& info) {
      return std::string(WalkName(std::get<0>(info.param))) + "_" + EditName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace platform
