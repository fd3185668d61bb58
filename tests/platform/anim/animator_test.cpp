// Animator state machines: triggers, transitions and exit times, state info through a transition, Play,
// clip events, parameter timing within the frame, enabling, and motion.
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;
using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// Each test hands the Animator a controller, sets parameters or calls Play, steps frames and reads
// the state info back. Parameters are acted on when a frame runs, while Play shows in the state
// info at once. Use installs a new controller, which also starts state and parameters afresh.
// Receiver sits on the same object and collects the integer arguments of Footstep events, so a
// missing or repeated event shows up in steps.
class Receiver : public Behaviour {
 public:
  std::vector<int> steps;
  void Footstep(int n) { steps.push_back(n); }
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(Receiver, Footstep)};
    return &table;
  }
};

// Idle --Jump--> Jump --exit 1--> Idle; Jump --Jump--> Land (must not take the trigger Idle used); Idle
// --Run--> Run; Idle --Type==3--> Action; Idle --Speed>0.5--> Run; any state --Hit--> Hit.
std::shared_ptr<const AnimatorController> PetController(float jumpDuration = 0) {
  // No entry state is named; the tests rely on Idle, listed first, being the one the animator
  // starts in. jumpDuration applies to Idle -> Jump alone: at 0 the change is complete within a
  // frame, above 0 there is a span with both a current and a next state. A transition without
  // .from can start from any state, and one without conditions waits for its exit time only.
  return AnimatorController::Make({
      .parameters = {{"Jump", Type::Trigger},
                     {"Hit", Type::Trigger},
                     {"Run", Type::Bool},
                     {"Type", Type::Int},
                     {"Speed", Type::Float}},
      .states = {{.name = "Idle", .tag = "Idle", .length = 1, .loop = true},
                 {.name = "Jump",
                  .tag = "BigAction",
                  .length = 0.5f,
                  .events = {{.time = 0.5f, .operation = "Footstep", .arg = 7, .normalized = true}}},
                 {.name = "Land", .length = 0.5f},
                 {.name = "Run", .tag = "Move", .length = 1, .loop = true},
                 {.name = "Action", .length = 1},
                 {.name = "Hit", .length = 1}},
      .transitions = {{.from = "Idle", .to = "Jump", .conditions = {{"Jump"}}, .duration = jumpDuration},
                      {.from = "Jump", .to = "Land", .conditions = {{"Jump"}}},
                      {.from = "Jump", .to = "Idle", .exitTime = 1.0f},
                      {.from = "Idle", .to = "Run", .conditions = {{"Run", Mode::If}}},
                      {.from = "Run", .to = "Idle", .conditions = {{"Run", Mode::IfNot}}},
                      {.from = "Idle", .to = "Action", .conditions = {{"Type", Mode::Equals, 3}}},
                      {.from = "Idle", .to = "Run", .conditions = {{"Speed", Mode::Greater, 0.5f}}},
                      {.to = "Hit", .conditions = {{"Hit"}}}},
  });
}

class AnimatorTest : public ::testing::Test {
 protected:
  Harness h;
  GameObject& pet = h.engine().CreateGameObject("Pet");
  Animator* animator = pet.AddComponent<Animator>();
  Receiver* receiver = pet.AddComponent<Receiver>();

  void Use(std::shared_ptr<const AnimatorController> controller) {
    animator->SetController(std::move(controller));
  }
  // Returns the info by value, a snapshot that later frames do not update, so the tests call it
  // again after each step.
  AnimatorStateInfo Current() const { return animator->GetCurrentAnimatorStateInfo(0); }
};

TEST_F(AnimatorTest, ATriggerIsConsumedByExactlyOneTransition) {
  Use(PetController());
  // Idle -> Jump and Jump -> Land both wait for this trigger. The six frames in all stay well
  // short of Jump's 0.5 s exit, so leaving Jump would mean the trigger had been used twice.
  animator->SetTrigger("Jump");
  h.Step();
  EXPECT_TRUE(Current().IsName("Jump"));
  // Jump -> Land waits on the same trigger: it was used up by Idle -> Jump.
  h.Step(5);
  EXPECT_TRUE(Current().IsName("Jump"));
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionTakesIt) {
  Use(PetController());
  animator->Play("Run");
  // Run -> Idle fires while this parameter is false, so it must be true for the animator to stay
  // in Run.
  animator->SetBool("Run", true);
  // Run has no transition that waits for Jump, so nothing takes the trigger while Run is current.
  animator->SetTrigger("Jump");
  h.Step(3);
  EXPECT_TRUE(Current().IsName("Run"));
  // This opens the way to Idle, where the waiting trigger finds its transition.
  animator->SetBool("Run", false);
  h.Step();  // Run -> Idle
  h.Step();  // Idle -> Jump, with the trigger set four frames ago
  EXPECT_TRUE(Current().IsName("Jump"));
}

TEST_F(AnimatorTest, StateInfoBeforeDuringAndAfterATransition) {
  Use(PetController(0.3f));
  EXPECT_TRUE(Current().IsName("Idle"));
  // IsName accepts the bare state name as well as the one prefixed with the layer's name.
  EXPECT_TRUE(Current().IsName("Base Layer.Idle"));
  EXPECT_TRUE(Current().IsTag("Idle"));
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsName("Jump"));

  animator->SetTrigger("Jump");
  h.Step();
  EXPECT_TRUE(animator->IsInTransition(0));
  // During a transition the source stays the current state, for its name and its tag alike; the
  // destination is visible only through the next state info.
  EXPECT_TRUE(Current().IsName("Idle"));
  EXPECT_TRUE(Current().IsTag("Idle"));
  EXPECT_FALSE(Current().IsTag("BigAction"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Jump"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsTag("BigAction"));

  // Long enough to finish the 0.3 s transition, but short of Jump's own 0.5 s exit. Jump's time
  // counts from the start of the transition, so it is at least 0.35 / 0.5 = 0.7; counted from the
  // end it would be about 0.1.
  h.StepSeconds(0.35);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(Current().IsName("Jump"));
  EXPECT_TRUE(Current().IsTag("BigAction"));
  EXPECT_FLOAT_EQ(Current().length, 0.5f);
  // The destination ran during the transition.
  EXPECT_GT(Current().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, PlayJumpsAtOnce) {
  Use(PetController(0.3f));
  animator->SetTrigger("Jump");
  h.Step();
  ASSERT_TRUE(animator->IsInTransition(0));
  // Play drops the running transition and takes effect before the next frame. The last argument is
  // a normalized start time, and layer -1 reaches layer 0 here.
  animator->Play("Land", -1, 0.5f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(Current().IsName("Land"));
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5f);

  h.Step(3);
  const float running = Current().normalizedTime;
  animator->Play("Land");  // already current: keeps its time
  EXPECT_FLOAT_EQ(Current().normalizedTime, running);
  // An explicit time restarts even the current state, unlike the call above without one.
  animator->Play("Land", 0, 0);
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0);

  // An unknown state leaves the current one in place and logs a warning. The count of 1 also shows
  // that the earlier Play calls logged none.
  animator->Play("Nowhere");
  EXPECT_TRUE(Current().IsName("Land"));
  EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
}

TEST_F(AnimatorTest, ExitTimeTransitionFiresWhenTheStateHasPlayedOnce) {
  Use(PetController());
  animator->Play("Jump");
  // Jump lasts 0.5 s: 0.4 s gives a normalized time near 0.8, and another 0.15 s passes the exit
  // time of 1.0.
  h.StepSeconds(0.4);
  EXPECT_TRUE(Current().IsName("Jump"));
  EXPECT_GT(Current().normalizedTime, 0.7f);
  h.StepSeconds(0.15);
  EXPECT_TRUE(Current().IsName("Idle"));
}

TEST_F(AnimatorTest, NormalizedTimeKeepsGrowingPastTheEnd) {
  Use(PetController());
  animator->Play("Land");  // no way out
  h.StepSeconds(1.0);
  // Land is 0.5 s long and does not loop, yet 1 s of play reads 2.0: the value is not clamped at
  // 1.
  EXPECT_NEAR(Current().normalizedTime, 2.0f, 0.01f);
  animator->Play("Idle");  // looping
  h.StepSeconds(2.5);
  // For a looping state the whole part counts finished loops: 2.5 s of a 1 s clip gives 2.5.
  EXPECT_NEAR(Current().normalizedTime, 2.5f, 0.01f);
}

TEST_F(AnimatorTest, ClipEventCallsTheOperationWithItsArgumentOncePerPass) {
  Use(PetController());
  animator->Play("Jump");
  // The event's time is normalized: 0.5 of a 0.5 s clip is 0.25 s, which is not reached after 0.2
  // s but passed after 0.3 s.
  h.StepSeconds(0.2);
  EXPECT_TRUE(receiver->steps.empty());
  h.StepSeconds(0.1);
  EXPECT_EQ(receiver->steps, std::vector<int>{7});
  // Jump leaves for Idle at 0.5 s, so most of this second is spent in a state without events.
  h.StepSeconds(1.0);
  EXPECT_EQ(receiver->steps, std::vector<int>{7});
  EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsAWarning) {
  Use(AnimatorController::Make({.states = {{.name = "Idle",
                                            .length = 0.1f,
                                            .loop = true,
                                            .events = {{.time = 0.05f, .operation = "Nobody"}}}}}));
  // Two frames pass the event at 0.05 s. The pet does have a Receiver, but its table offers only
  // Footstep, so the name is not found.
  h.Step(2);
  EXPECT_TRUE(h.Logged("AnimationEvent 'Nobody' on 'Pet' has no receiver"));
}

TEST_F(AnimatorTest, ConditionsOfEachParameterType) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> set;
    const char* expected;
  };
  // The rows cover each side of a condition. Greater is strict, so a speed of exactly 0.5 stays in
  // Idle. An integer written to a bool parameter is refused, not converted, so Run stays false.
  const Case cases[] = {
      {"bool true", [](Animator& a) { a.SetBool("Run", true); }, "Run"},
      {"int equals", [](Animator& a) { a.SetInteger("Type", 3); }, "Action"},
      {"int differs", [](Animator& a) { a.SetInteger("Type", 2); }, "Idle"},
      {"float greater", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Run"},
      {"float not greater", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
      {"wrong type", [](Animator& a) { a.SetInteger("Run", 1); }, "Idle"},
      {"unknown name", [](Animator& a) { a.SetBool("Ran", true); }, "Idle"},
  };
  for (const Case& c : cases) {
    // A new controller for each row clears the state and parameters; otherwise the bool set in the
    // first row would decide the later ones.
    Use(PetController());
    c.set(*animator);
    h.Step();
    EXPECT_TRUE(Current().IsName(c.expected)) << c.what;
  }
  // Reading an unknown parameter gives false.
  EXPECT_FALSE(animator->GetBool("Ran"));
  EXPECT_TRUE(h.Logged("Animator parameter 'Ran' does not exist (Pet)"));
  EXPECT_TRUE(h.Logged("Animator parameter 'Run' has another type (Pet)"));
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterItsDestination) {
  Use(PetController());
  // The Run parameter is false here, so Run -> Idle is open in the same frame as any state -> Hit,
  // and Hit is the state expected.
  animator->Play("Run");
  animator->SetTrigger("Hit");
  h.Step();
  EXPECT_TRUE(Current().IsName("Hit"));
  h.Step(3);
  animator->SetTrigger("Hit");
  h.Step();
  EXPECT_TRUE(Current().IsName("Hit"));
  // Four frames after entry the time is about 0.13 of the 1 s state; a re-entry would have put it
  // back near 0.
  EXPECT_GT(Current().normalizedTime, 0.1f);  // not restarted
}

// Sets the trigger in Update and reads the state in LateUpdate of the same frame.
class Driver : public Behaviour {
 public:
  Animator* animator = nullptr;
  bool seenInLateUpdate = false;
  void Update() override { animator->SetTrigger("Jump"); }
  void LateUpdate() override { seenInLateUpdate = animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"); }
};

TEST_F(AnimatorTest, ParametersSetInUpdateTakeEffectBeforeLateUpdate) {
  Use(PetController());
  auto* driver = pet.AddComponent<Driver>();
  // Driver uses this pointer unchecked in Update, so it must be set before the first step.
  driver->animator = animator;
  // One frame only: a second would hide a parameter that took effect a frame late. The animator
  // has to run between Update and LateUpdate.
  h.Step();
  EXPECT_TRUE(driver->seenInLateUpdate);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndComesBackInItsDefaultState) {
  Use(PetController());
  animator->Play("Run");
  animator->SetBool("Run", true);
  h.Step(3);
  animator->SetEnabled(false);
  const float held = Current().normalizedTime;
  h.Step(5);
  EXPECT_FLOAT_EQ(Current().normalizedTime, held);
  // Enabling again resets both the state and the parameters at once, with no frame in between.
  animator->SetEnabled(true);
  EXPECT_TRUE(Current().IsName("Idle"));
  EXPECT_FALSE(animator->GetBool("Run"));

  // With this set, the state survives the object being switched off and on. No frame runs after
  // Play, so Run -> Idle, open because Run is false, gets no chance to fire.
  animator->keepAnimatorStateOnDisable = true;
  animator->Play("Run");
  pet.SetActive(false);
  pet.SetActive(true);
  EXPECT_TRUE(Current().IsName("Run"));
}

TEST_F(AnimatorTest, StateMotionMovesTheTransform) {
  // A camera's opening move: from z = -6 to z = 2 over a second, then it stays.
  Use(AnimatorController::Make({
      .parameters = {{"Prologue", Type::Trigger}},
      .states = {{.name = "Idle"},
                 {.name = "Prologue",
                  .length = 1,
                  .positionKeys = {{0, Vec3(0, 0, -6)}, {1, Vec3(0, 0, 2)}},
                  .rotationKeys = {{0, Vec3(0, 90, 0)}, {1, Vec3(0, 0, 0)}}}},
      .transitions = {{.from = "Idle", .to = "Prologue", .conditions = {{"Prologue"}}},
                      {.from = "Prologue", .to = "Idle", .exitTime = 1.0f}},
  }));
  // Idle has no keys, so it must leave the position alone instead of writing a default.
  pet.transform().SetLocalPosition(Vec3(5, 5, 5));
  h.Step(3);
  EXPECT_EQ(pet.transform().localPosition(), Vec3(5, 5, 5));
  animator->SetTrigger("Prologue");
  // This frame takes the trigger; the next half second plays to about the middle: z = -6 + 8 * 0.5
  // = -2, and the angle goes from 90 to 45. The tolerances allow about one frame of motion, 8 / 30
  // = 0.27 in z and 3 degrees.
  h.Step();
  h.StepSeconds(0.5);
  EXPECT_NEAR(pet.transform().localPosition().z, -2.0f, 0.3f);
  EXPECT_NEAR(pet.transform().localEulerAngles().y, 45.0f, 4.0f);
  h.StepSeconds(1.0);
  EXPECT_TRUE(Current().IsName("Idle"));
  // The tight tolerance requires the last key to be applied exactly when the state ends, not the
  // pose of the last frame before it. Idle then leaves the transform there.
  EXPECT_NEAR(pet.transform().localPosition().z, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace platform
