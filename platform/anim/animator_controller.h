// An animator controller: the data of a state machine (parameters, states, transitions, clip events and
// motion), checked and indexed once by Make and then shared, read-only, by every animator that uses it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_event.h"
#include "platform/anim/motion_keys.h"
#include "platform/anim/pose_family.h"

namespace platform {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  // Bools read it as != 0, ints round it.
  float defaultValue = 0;
};

struct AnimatorState {
  std::string name;
  std::string tag;
  // Seconds; a non-positive length is logged and becomes 1.
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;
  // Local position and local Euler angles (degrees) over the state's time; empty ones leave the transform be.
  std::vector<MotionKey> positionKeys;
  std::vector<MotionKey> rotationKeys;
  // The motion the desktop draws for this state on an animator with a procedural pose.
  PoseFamily pose = PoseFamily::Rest;
};

// If / IfNot test triggers (set) and bools; ints take all four comparisons, floats Greater and Less.
enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  // The source state; kAnyState (empty) makes it a transition from any state.
  static constexpr std::string_view kAnyState{};
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // Seconds of cross-over during which the source stays the current state.
  float duration = 0;
  // Normalized time of the source state before which the transition cannot fire; with no conditions it fires
  // as soon as that time is reached. In a looping state an exit time below 1 applies to every loop.
  std::optional<float> exitTime;
  // Any-state transitions only: whether they may fire while their destination is the current state.
  bool canTransitionToSelf = false;
};

struct AnimatorControllerDesc {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  // Empty: the first state.
  std::string defaultState;
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
 public:
  // Checks and indexes `desc`. Unknown state or parameter names and conditions that do not fit their
  // parameter's type are logged and the entries that use them dropped. Never null.
  static std::shared_ptr<const AnimatorController> Make(AnimatorControllerDesc desc);

  const AnimatorControllerDesc& desc() const { return desc_; }
  // Index of the state or parameter with this name, or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int FindParameter(int nameHash) const;
  int defaultState() const { return defaultState_; }

 private:
  friend class Animator;
  struct Condition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct Transition {
    int to;
    std::vector<Condition> conditions;
    float duration;
    bool hasExitTime;
    float exitTime;
    bool canTransitionToSelf;
  };
  struct State {
    int nameHash;
    int fullPathHash;
    int tagHash;
    // Event times as fractions of the length, sorted, and the events they belong to.
    std::vector<float> eventTimes;
    std::vector<int> eventOrder;
    std::vector<int> transitions;
  };

  AnimatorController() = default;

  AnimatorControllerDesc desc_;
  std::vector<int> parameterHashes_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<int> anyStateTransitions_;
  int defaultState_ = -1;
};

}  // namespace platform
