// The house's animator controllers as data.
#include "pet/look/pet_animator.h"

#include <string>
#include <string_view>

namespace scenes {
namespace {

using platform::AnimationEvent;
using platform::AnimatorConditionMode;
using platform::AnimatorControllerDesc;
using platform::AnimatorParameterType;
using platform::AnimatorState;
using platform::AnimatorTransition;
using platform::PoseFamily;

// Describes the animator controllers of the pet, the camera and the ball as lists of parameters,
// states and transitions, and hands each description to AnimatorController::Make. The pet's is put
// together from small tables of touches, rests and numbered actions, which are joined to their
// transitions by state name and by position or number. States that play once get a timed way back
// to a resting state, while looping ones are left when a parameter changes. The pet's and the
// ball's controllers are built once and shared; the camera's is built on every call, since its
// keys depend on the poses passed in.
constexpr int kActionNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15};
// Blend shape 4 closes the eyes.
constexpr int kEyeShape = 4;
// Cross-fade back to rest; entering a reaction is immediate so a tap answers at once.
constexpr float kBackToIdle = 0.2f;

// One row of the action table. `number` is both the "ActionType" value that picks the action and
// the end of its state's name, so 8 becomes "action8".
struct ActionClip {
  int number;
  float length;
  PoseFamily pose;
  std::vector<AnimationEvent> events;
};

// The numbers here and in kActionNumbers have to match. A row missing there gets a state with no
// numbered way in and no way back to idle; a number missing here gets transitions that name a
// state nobody adds. The vector is new on each call, so the caller may move the events out of it.
std::vector<ActionClip> ActionClips() {
  return {
      {1, 2.5f, PoseFamily::Turn, {}},    // wave
      {2, 3.0f, PoseFamily::Squash, {}},  // dance
      {3, 2.5f, PoseFamily::Wag, {}},     // jump
      {4, 1.0f, PoseFamily::Tilt, {}},    // never entered: action 4 only switches the socket
      // Wink: the eyes shut at once and open again in steps.
      {5,
       2.0f,
       PoseFamily::Bounce,
       {{.time = 0.4f, .operation = "EyeClose"}, {.time = 1.2f, .operation = "ExitSleep", .arg = kEyeShape}}},
      {6, 2.5f, PoseFamily::Turn, {}},    // spin
      {7, 3.0f, PoseFamily::Squash, {}},  // toy-car ride
      // Nap: the eyes close slowly, stay shut, and open before the pet gets up.
      {8,
       5.0f,
       PoseFamily::Wag,
       {{.time = 0.3f, .operation = "EnterSleep", .arg = kEyeShape},
        {.time = 4.0f, .operation = "ExitSleep", .arg = kEyeShape}}},
      {11, 2.0f, PoseFamily::Wag, {}},   // fetch the ball
      {12, 2.0f, PoseFamily::Turn, {}},  // fetch the frisbee
      {13, 2.5f, PoseFamily::Bounce, {}},
      {14, 2.5f, PoseFamily::Bounce, {}},
      {15, 2.5f, PoseFamily::Tilt, {}},
  };
}

// The order carries meaning: entry i answers to "Rest" = i + 1, so "yawn" is 3.
constexpr const char* kRestStates[] = {"sit", "lookAround", "yawn"};
// Entry i answers to "TouchType" = i + 1, from 1 for "touchHead" to 8 for "turnFaceRight".
// Reordering the names changes what callers get.
constexpr const char* kTouchStates[] = {"touchHead", "touchBelly", "touchFeet1",   "touchFeet2",
                                        "turnLeft",  "turnRight",  "turnFaceLeft", "turnFaceRight"};
// Runs parallel to kTouchStates, as does kTouchPoses: entry 4 makes "turnLeft" 1.4 long with a
// Turn pose. A new touch needs an entry in all three, because the loop in PetDesc counts by the
// names and would read past the end of a shorter table.
constexpr float kTouchLengths[] = {1.2f, 1.2f, 1.0f, 1.0f, 1.4f, 1.4f, 1.4f, 1.4f};
// A touch squashes the pet; the turns turn it.
constexpr PoseFamily kTouchPoses[] = {PoseFamily::Squash, PoseFamily::Squash, PoseFamily::Squash,
                                      PoseFamily::Squash, PoseFamily::Turn,   PoseFamily::Turn,
                                      PoseFamily::Turn,   PoseFamily::Turn};

// With `atStart` only an event at time 0 counts. The wink's "ExitSleep" at 1.2 therefore does not
// pass for opening the eyes on entry.
bool Has(const AnimatorState& s, std::string_view operation, bool atStart) {
  for (const AnimationEvent& e : s.events) {
    if (e.operation == operation && (!atStart || e.time == 0)) return true;
  }
  return false;
}

// Every state but the sleepy ones (those that close the eyes) opens them as it starts, so a nap or a wink cut
// short by another state does not leave the eyes shut.
void OpenEyesOnEntry(AnimatorControllerDesc& d) {
  for (AnimatorState& s : d.states) {
    // The last test skips "enterGame", which already opens the eyes at time 0 and would otherwise
    // do it twice.
    if (Has(s, "EnterSleep", false) || Has(s, "EyeClose", false) || Has(s, "ExitSleep", true)) continue;
    // Put at the front so that the events stay in order of time.
    s.events.insert(s.events.begin(), AnimationEvent{.time = 0, .operation = "ExitSleep", .arg = kEyeShape});
  }
}

// There is no condition, only an exit time of 1, the end of the clip, so the state plays through
// once before it fades to idle. An any-state transition can still cut it short.
void BackToIdle(AnimatorControllerDesc& d, const std::string& from) {
  d.transitions.push_back({.from = from, .to = "idle", .duration = kBackToIdle, .exitTime = 1.0f});
}

// The order of the steps matters twice: all states must be in the list before OpenEyesOnEntry goes
// over it, and the order of the any-state transitions decides which one wins.
AnimatorControllerDesc PetDesc() {
  AnimatorControllerDesc d;
  // The triggers "EnterTouch", "EnterAction" and "EnterMultType" say that something happened; the
  // matching int says which one. Both are tested in the same transition, so the int has to hold
  // its value when the trigger is looked at.
  d.parameters = {{"EnterGame", AnimatorParameterType::Trigger},
                  {"EnterTouch", AnimatorParameterType::Trigger},
                  {"EnterAction", AnimatorParameterType::Trigger},
                  {"EnterMultType", AnimatorParameterType::Trigger},
                  {"TouchType", AnimatorParameterType::Int},
                  {"ActionType", AnimatorParameterType::Int},
                  {"MultTouchType", AnimatorParameterType::Int},
                  {"Speak", AnimatorParameterType::Bool},
                  {"Listen", AnimatorParameterType::Bool},
                  {"Drag", AnimatorParameterType::Bool},
                  {"Run", AnimatorParameterType::Bool},
                  {"Move", AnimatorParameterType::Bool},
                  {"Walk", AnimatorParameterType::Bool},
                  {"Jump", AnimatorParameterType::Trigger},
                  {"Happy", AnimatorParameterType::Trigger},
                  {"Bows", AnimatorParameterType::Trigger},
                  {"Rest", AnimatorParameterType::Int}};
  d.defaultState = "idle";
  d.states.push_back(
      {.name = "idle", .tag = "Idle", .length = 4.0f, .loop = true, .pose = PoseFamily::Breathe});
  // The listening pose counts as idle: the voice machine keeps recording while the pet holds it.
  d.states.push_back(
      {.name = "listen", .tag = "Idle", .length = 2.0f, .loop = true, .pose = PoseFamily::Tilt});
  d.states.push_back({.name = "talk", .tag = "Talk", .length = 1.0f, .loop = true, .pose = PoseFamily::Talk});
  // Pauses of a pet left to itself ("Rest" 1 to 3); they count as idle, so it listens through them.
  for (const char* rest : kRestStates) {
    // These loop, so a rest lasts until "Rest" changes rather than for a set time.
    d.states.push_back(
        {.name = rest, .tag = "Idle", .length = 3.0f, .loop = true, .pose = PoseFamily::Breathe});
  }
  // The last event's time is normalized, so 1 means the end of the clip and it stays there when
  // kPetEntranceSeconds changes.
  d.states.push_back({.name = "enterGame",
                      .tag = "EnterGame",
                      .length = kPetEntranceSeconds,
                      .events = {{.time = 0, .operation = "EyeOpen"},
                                 {.time = 0, .operation = "ExitSleep", .arg = kEyeShape},
                                 {.time = 1.0f, .operation = "IdleAnimation", .arg = 0, .normalized = true}},
                      .pose = PoseFamily::Turn});
  for (std::size_t i = 0; i < std::size(kTouchStates); ++i) {
    d.states.push_back(
        {.name = kTouchStates[i], .tag = "Touch", .length = kTouchLengths[i], .pose = kTouchPoses[i]});
  }
  d.states.push_back({.name = "multTouchHead", .tag = "Touch", .length = 2.0f, .pose = PoseFamily::Squash});
  d.states.push_back({.name = "multTouchBelly", .tag = "Touch", .length = 2.0f, .pose = PoseFamily::Squash});
  for (ActionClip& clip : ActionClips()) {
    // The same name is put together again for the transitions into and out of the state, so all
    // three places must build it alike.
    d.states.push_back({.name = "action" + std::to_string(clip.number),
                        .tag = "BigAction",
                        .length = clip.length,
                        .events = std::move(clip.events),
                        .pose = clip.pose});
  }
  // Held up in the air while dragged, and running to a tapped point in the yard.
  d.states.push_back({.name = "drag", .tag = "Drag", .length = 1.0f, .loop = true, .pose = PoseFamily::Tilt});
  d.states.push_back({.name = "run", .tag = "Run", .length = 0.6f, .loop = true, .pose = PoseFamily::Walk});
  // The plays with the props: walking out or along a path, the jump for the ball, the cheer, the bow.
  d.states.push_back({.name = "walk", .tag = "Walk", .length = 0.8f, .loop = true, .pose = PoseFamily::Walk});
  // This and the next two do not loop and have no flag to end them; the BackToIdle calls at the
  // end bring the pet back.
  d.states.push_back({.name = "catch", .tag = "Play", .length = 0.7f, .pose = PoseFamily::Turn});
  d.states.push_back({.name = "happy", .tag = "Play", .length = 1.2f, .pose = PoseFamily::Bounce});
  d.states.push_back({.name = "bows", .tag = "Play", .length = 0.8f, .pose = PoseFamily::Bounce});
  // Takes an action number without a state of its own, so its trigger is not left waiting.
  d.states.push_back({.name = "actionOther", .tag = "BigAction", .length = 2.0f, .pose = PoseFamily::Squash});
  // Has to follow the last added state, since a state added later would not open the eyes.
  OpenEyesOnEntry(d);

  // Any-state transitions are tried first, in this order.
  d.transitions.push_back({.to = "enterGame", .conditions = {{"EnterGame"}}, .canTransitionToSelf = true});
  for (int part = 1; part <= 2; ++part) {
    d.transitions.push_back(
        {.to = part == 1 ? "multTouchHead" : "multTouchBelly",
         .conditions = {{"EnterMultType"}, {"MultTouchType", AnimatorConditionMode::Equals, float(part)}},
         .canTransitionToSelf = true});
  }
  for (std::size_t i = 0; i < std::size(kTouchStates); ++i) {
    d.transitions.push_back(
        {.to = kTouchStates[i],
         .conditions = {{"EnterTouch"}, {"TouchType", AnimatorConditionMode::Equals, float(i + 1)}},
         .canTransitionToSelf = true});
  }
  // The numbered rows must come before the "actionOther" row, which asks only for the trigger.
  // "ActionType" 7 stops at "action7", while 9 matches none of these and falls through to
  // "actionOther".
  for (int n : kActionNumbers) {
    d.transitions.push_back(
        {.to = "action" + std::to_string(n),
         .conditions = {{"EnterAction"}, {"ActionType", AnimatorConditionMode::Equals, float(n)}},
         .canTransitionToSelf = true});
  }
  d.transitions.push_back(
      {.to = "actionOther", .conditions = {{"EnterAction"}}, .canTransitionToSelf = true});

  // The drag takes the pet from whatever it does; a walk starts from rest.
  d.transitions.push_back({.to = "drag", .conditions = {{"Drag"}}, .duration = 0.1f});
  // No exit time, so letting go ends the drag at once, wherever its loop is.
  d.transitions.push_back({.from = "drag",
                           .to = "idle",
                           .conditions = {{"Drag", AnimatorConditionMode::IfNot}},
                           .duration = 0.1f});
  // Pairs a trigger with its state, as the names can differ: "Jump" plays "catch".
  struct Play {
    const char* trigger;
    const char* state;
  };
  for (const Play& play : {Play{"Jump", "catch"}, Play{"Happy", "happy"}, Play{"Bows", "bows"}}) {
    d.transitions.push_back(
        {.to = play.state, .conditions = {{play.trigger}}, .duration = 0.1f, .canTransitionToSelf = true});
  }
  // Two separate rows, so either flag alone starts the walk. Unlike the trigger rows they do not
  // ask for a transition to self: a flag stays on, and re-entry would keep restarting the clip.
  for (const char* walk : {"Move", "Walk"})
    d.transitions.push_back({.to = "walk", .conditions = {{walk}}, .duration = 0.1f});
  // Conditions within one row must all hold, so the walk ends only when both flags are off. With
  // "Move" off and "Walk" still on the pet keeps walking.
  d.transitions.push_back(
      {.from = "walk",
       .to = "idle",
       .conditions = {{"Move", AnimatorConditionMode::IfNot}, {"Walk", AnimatorConditionMode::IfNot}},
       .duration = 0.1f});
  // Running starts only from these states, not from any state. A touch, for example, plays to its
  // end and reaches idle before "Run" takes effect, while actions 11 and 12 can break into a run
  // midway.
  for (const char* rest : {"idle", "listen", "talk", "walk", "catch", "action11", "action12"})
    d.transitions.push_back({.from = rest, .to = "run", .conditions = {{"Run"}}, .duration = 0.1f});
  d.transitions.push_back(
      {.from = "run", .to = "idle", .conditions = {{"Run", AnimatorConditionMode::IfNot}}, .duration = 0.1f});

  for (std::size_t i = 0; i < std::size(kRestStates); ++i) {
    d.transitions.push_back({.from = "idle",
                             .to = kRestStates[i],
                             .conditions = {{"Rest", AnimatorConditionMode::Equals, float(i + 1)}},
                             .duration = 0.2f});
    // NotEqual rather than a test for 0, so a change from one rest to another also leaves, by way
    // of idle: "Rest" going from 2 to 3 leads from "lookAround" to idle and then to "yawn".
    d.transitions.push_back({.from = kRestStates[i],
                             .to = "idle",
                             .conditions = {{"Rest", AnimatorConditionMode::NotEqual, float(i + 1)}},
                             .duration = 0.2f});
  }

  // Listening and talking, driven by the voice machine's flags.
  constexpr float kPose = 0.1f;
  // With both flags on the pet ends up talking, since "listen" leads to "talk" but "talk" leads
  // only to idle. The rest states have no row to either, so they must return to idle first.
  d.transitions.push_back({.from = "idle", .to = "talk", .conditions = {{"Speak"}}, .duration = kPose});
  d.transitions.push_back({.from = "idle", .to = "listen", .conditions = {{"Listen"}}, .duration = kPose});
  d.transitions.push_back({.from = "listen", .to = "talk", .conditions = {{"Speak"}}, .duration = kPose});
  d.transitions.push_back({.from = "listen",
                           .to = "idle",
                           .conditions = {{"Listen", AnimatorConditionMode::IfNot}},
                           .duration = kPose});
  d.transitions.push_back({.from = "talk",
                           .to = "idle",
                           .conditions = {{"Speak", AnimatorConditionMode::IfNot}},
                           .duration = kPose});

  BackToIdle(d, "enterGame");
  for (const char* touch : kTouchStates) BackToIdle(d, touch);
  BackToIdle(d, "multTouchHead");
  BackToIdle(d, "multTouchBelly");
  for (int n : kActionNumbers) BackToIdle(d, "action" + std::to_string(n));
  BackToIdle(d, "actionOther");
  for (const char* play : {"catch", "happy", "bows"}) BackToIdle(d, play);
  return d;
}

}  // namespace

// The span points at a constant that lives as long as the program, so callers may keep it.
std::span<const int> PetActionNumbers() {
  return kActionNumbers;
}

// Built on the first call; later calls return the same controller, which is shared as const.
std::shared_ptr<const platform::AnimatorController> PetAnimatorController() {
  static const std::shared_ptr<const platform::AnimatorController> controller =
      platform::AnimatorController::Make(PetDesc());
  return controller;
}

std::shared_ptr<const platform::AnimatorController> CameraAnimatorController(const CameraPose& from,
                                                                             const CameraPose& to) {
  // Most of the swing happens early, then the camera settles in.
  const float t = kCameraPrologueSeconds;
  // At half time a quarter of the way is left: from x = 8 to x = 0 the middle key is at 2, so the
  // first half covers 6 and the second only 2.
  const platform::Vec3 midPosition = to.position + (from.position - to.position) * 0.25f;
  // Angles are blended as plain numbers, so the two poses should not straddle a full turn: 350 to
  // 10 gives 95 in the middle, while -10 to 10 gives 5.
  const platform::Vec3 midEuler = to.euler + (from.euler - to.euler) * 0.25f;
  AnimatorControllerDesc d;
  d.parameters = {{"Prologue", AnimatorParameterType::Trigger}};
  d.defaultState = "still";
  d.states.push_back({.name = "still", .length = 1.0f, .loop = true});
  // The first and last keys are the exact poses, and the key times are shares of t, so they follow
  // the length when it changes.
  d.states.push_back({.name = "prologue",
                      .length = t,
                      .positionKeys = {{0, from.position}, {t * 0.5f, midPosition}, {t, to.position}},
                      .rotationKeys = {{0, from.euler}, {t * 0.5f, midEuler}, {t, to.euler}},
                      .pose = PoseFamily::Tilt});
  d.transitions.push_back({.to = "prologue", .conditions = {{"Prologue"}}, .canTransitionToSelf = true});
  d.transitions.push_back({.from = "prologue", .to = "still", .exitTime = 1.0f});
  return platform::AnimatorController::Make(std::move(d));
}

std::shared_ptr<const platform::AnimatorController> BallAnimatorController() {
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    AnimatorControllerDesc d;
    d.parameters = {{"Play", AnimatorParameterType::Trigger}};
    d.defaultState = "rest";
    d.states.push_back({.name = "rest", .length = 1.0f, .loop = true});
    // A high hop of 0.35, then a small one of 0.08. The last key sits at the clip's full length
    // and back at the starting height, so the bounce ends on the ground.
    d.states.push_back({.name = "bounce",
                        .length = 0.8f,
                        .positionKeys = {{0, {0, 0, 0}},
                                         {0.3f, {0, 0.35f, 0}},
                                         {0.6f, {0, 0, 0}},
                                         {0.7f, {0, 0.08f, 0}},
                                         {0.8f, {0, 0, 0}}},
                        .pose = PoseFamily::Bounce});
    // A new "Play" in the middle of a bounce starts it again from the first key.
    d.transitions.push_back({.to = "bounce", .conditions = {{"Play"}}, .canTransitionToSelf = true});
    d.transitions.push_back({.from = "bounce", .to = "rest", .exitTime = 1.0f});
    return platform::AnimatorController::Make(std::move(d));
  }();
  return controller;
}

}  // namespace scenes
