// Animator: runs an animator controller's state machine on its object. Parameters set during Update take
// effect in the same frame's animator step (after tweens, before LateUpdate), stepped by AnimationSystem.
//
// One step: the current state (and, during a transition, the destination) advance by the scaled frame time
// times `speed` and fire the clip events they pass; then either the running transition advances (and may end)
// or, when none runs, the transitions are evaluated: any-state ones first, then those of the current state,
// in the order given; the first that can fire starts and consumes its triggers. A step therefore traverses at
// most one transition, and no new transition starts during one. A zero-duration transition switches at once.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/name_hash.h"
#include "platform/core/behaviour.h"

namespace platform {

// A snapshot of one state of an animator; compare names with IsName and tags with IsTag.
struct AnimatorStateInfo {
  int shortNameHash = 0;
  // Hash of "Base Layer.<name>".
  int fullPathHash = 0;
  int tagHash = 0;
  float length = 0;
  // Passes 1 at the end of the first play and keeps growing, looping or not.
  float normalizedTime = 0;
  float speed = 0;
  bool loop = false;
  bool valid = false;

  // Accepts "name" or "Base Layer.name".
  bool IsName(std::string_view name) const {
    const int hash = HashName(name);
    return valid && (hash == shortNameHash || hash == fullPathHash);
  }
  bool IsTag(std::string_view tag) const { return valid && HashName(tag) == tagHash; }
};

class Animator : public Behaviour {
 public:
  // Multiplies every state's speed; 0 holds the animator (transitions may still start).
  float speed = 1;
  // When false, disabling the animator or its object puts it back to the default state and parameter values.
  bool keepAnimatorStateOnDisable = false;
  // The desktop moves the objects under an animator by a simple pose per state, since the game's models
  // have no skeletons. False when game code poses the parts itself: they are then drawn as they stand.
  bool proceduralPose = true;

  // Starts the default state with every parameter at its default.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // The hash that the id overloads take: Animator::StringToHash("Jump").
  static int StringToHash(std::string_view name) { return HashName(name); }

  // Unknown names and parameters of another type are logged and change nothing; getters then give 0/false.
  void SetTrigger(std::string_view name) { Set(Slot(name, AnimatorParameterType::Trigger), true); }
  void ResetTrigger(std::string_view name) { Set(Slot(name, AnimatorParameterType::Trigger), false); }
  void SetBool(std::string_view name, bool value) { Set(Slot(name, AnimatorParameterType::Bool), value); }
  bool GetBool(std::string_view name) const { return Get(Slot(name, AnimatorParameterType::Bool)).b; }
  void SetInteger(std::string_view name, int value) { Set(Slot(name, AnimatorParameterType::Int), value); }
  int GetInteger(std::string_view name) const { return Get(Slot(name, AnimatorParameterType::Int)).i; }
  void SetFloat(std::string_view name, float value) { Set(Slot(name, AnimatorParameterType::Float), value); }
  float GetFloat(std::string_view name) const { return Get(Slot(name, AnimatorParameterType::Float)).f; }
  void SetTrigger(int id) { Set(Slot(id, AnimatorParameterType::Trigger), true); }
  void ResetTrigger(int id) { Set(Slot(id, AnimatorParameterType::Trigger), false); }
  void SetBool(int id, bool value) { Set(Slot(id, AnimatorParameterType::Bool), value); }
  bool GetBool(int id) const { return Get(Slot(id, AnimatorParameterType::Bool)).b; }
  void SetInteger(int id, int value) { Set(Slot(id, AnimatorParameterType::Int), value); }
  int GetInteger(int id) const { return Get(Slot(id, AnimatorParameterType::Int)).i; }
  void SetFloat(int id, float value) { Set(Slot(id, AnimatorParameterType::Float), value); }
  float GetFloat(int id) const { return Get(Slot(id, AnimatorParameterType::Float)).f; }

  // Jumps to `state` at once, ending any transition. Without a time, a state that is already current keeps
  // its time and another starts at 0. Events at the start time fire in the next step. Only layer 0 (or -1).
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  // Back to the default state, parameters at their defaults.
  void Rebind();

  // Layer 0 is the only layer. The next state is empty (valid false) when no transition runs.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // Advances by `deltaTime` scaled seconds (AnimationSystem calls this once per frame).
  void Step(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  struct Playhead {
    int state = -1;
    // Seconds into the state.
    float time = 0;
    // The playhead has not moved since it entered: events at its time still fire.
    bool fresh = true;
  };
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  // The parameter's index when it exists with this type, else -1 (logged).
  int Slot(std::string_view name, AnimatorParameterType type) const;
  int Slot(int id, AnimatorParameterType type) const;
  int CheckType(int index, AnimatorParameterType type, std::string_view what) const;
  void Set(int index, bool value);
  void Set(int index, int value);
  void Set(int index, float value);
  Value Get(int index) const;

  float NormalizedTime(const Playhead& p) const;
  AnimatorStateInfo Info(const Playhead& p) const;
  // Moves the playhead and fires the events it passes; false when a receiver changed this animator.
  bool Advance(Playhead& p, float deltaTime, std::uint32_t generation);
  bool CanFire(int transition, float previousNormalizedTime, float normalizedTime) const;
  // Starts the first transition that can fire; true when one did.
  bool EvaluateTransitions(float previousNormalizedTime);
  // Poses the transform from the motion keys of the current (and destination) state.
  void ApplyMotion();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  Playhead current_;
  Playhead next_;
  bool inTransition_ = false;
  float transitionElapsed_ = 0;
  float transitionDuration_ = 0;
  // Bumped by whatever replaces the playheads, so a step notices a receiver that did so.
  std::uint32_t generation_ = 0;
  bool resetOnEnable_ = false;
  int systemSlot_ = -1;
};

}  // namespace platform
