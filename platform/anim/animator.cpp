// The animator's parameters, playheads, transitions and motion.
#include "platform/anim/animator.h"

#include <cmath>
#include <string>

#include "platform/anim/animation_system.h"
#include "platform/anim/event_track.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

// Plays a controller's state machine through one or two playheads, each a state index with a time
// in seconds. Step moves `current_` and, during a transition, `next_`, fires the events they pass,
// poses the transform, and looks for a new transition only when none was running. Parameter values
// live in `values_`, indexed like the controller's parameter list; Slot turns a bad name, id or
// type into -1, which Set and Get tolerate. Rebind and a successful Play bump `generation_`, so a
// step whose event receiver replaced the playheads stops there.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

// Without a controller the playhead is left at state -1, which Step and Info test for before they
// index any state.
void Animator::Rebind() {
  ++generation_;
  inTransition_ = false;
  next_ = Playhead{};
  values_.clear();
  if (!controller_) {
    current_ = Playhead{};
    return;
  }
  for (const AnimatorParameter& p : controller_->desc().parameters) {
    Value v;
    v.f = p.defaultValue;
    // Each value is filled in all its forms, so a default of 2.5 gives f 2.5, i 3 and, for a bool,
    // b true. A trigger starts unset whatever its default.
    v.i = static_cast<int>(std::lround(p.defaultValue));
    v.b = p.type != AnimatorParameterType::Trigger && p.defaultValue != 0;
    values_.push_back(v);
  }
  current_ = Playhead{controller_->defaultState(), 0, true};
}

void Animator::OnEnable() {
  // The reset waits until now, so parameters set while the animator was disabled are overwritten
  // by their defaults.
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    Rebind();
  }
  engine().System<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
  engine().System<AnimationSystem>().Remove(*this);
  if (!keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

void Animator::OnDestroy() {
  if (systemSlot_ >= 0) engine().System<AnimationSystem>().Remove(*this);
}

// Parameters.

int Animator::CheckType(int index, AnimatorParameterType type, std::string_view what) const {
  // A failed lookup and a type mismatch both end as -1, so callers need a single test.
  if (index < 0) {
    Log::Warning("Animator parameter '" + std::string(what) + "' does not exist (" + gameObject().name + ")");
    return -1;
  }
  if (controller_->desc().parameters[static_cast<std::size_t>(index)].type != type) {
    Log::Warning("Animator parameter '" + std::string(what) + "' has another type (" + gameObject().name +
                 ")");
    return -1;
  }
  return index;
}

int Animator::Slot(std::string_view name, AnimatorParameterType type) const {
  if (!controller_) {
    Log::Warning("Animator has no controller (" + gameObject().name + ")");
    return -1;
  }
  return CheckType(controller_->FindParameter(name), type, name);
}

// The id is a name hash, not an index into the parameters. An unknown one has no name to report
// and is logged as "#" and its number.
int Animator::Slot(int id, AnimatorParameterType type) const {
  if (!controller_) {
    Log::Warning("Animator has no controller (" + gameObject().name + ")");
    return -1;
  }
  const int index = controller_->FindParameter(id);
  return CheckType(index, type,
                   index >= 0 ? controller_->desc().parameters[static_cast<std::size_t>(index)].name
                              : "#" + std::to_string(id));
}

// The argument's type picks the field: bool writes `b`, which triggers share, int writes `i` and
// float writes `f`. A -1 from Slot makes the call a no-op.
void Animator::Set(int index, bool value) {
  if (index >= 0) values_[static_cast<std::size_t>(index)].b = value;
}
void Animator::Set(int index, int value) {
  if (index >= 0) values_[static_cast<std::size_t>(index)].i = value;
}
void Animator::Set(int index, float value) {
  if (index >= 0) values_[static_cast<std::size_t>(index)].f = value;
}
Animator::Value Animator::Get(int index) const {
  return index >= 0 ? values_[static_cast<std::size_t>(index)] : Value{};
}

// States.

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer > 0) {
    Log::Warning("Animator.Play: layer " + std::to_string(layer) + " does not exist (" + gameObject().name +
                 ")");
    return;
  }
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Warning("Animator.Play: state '" + std::string(state) + "' could not be found (" +
                 gameObject().name + ")");
    return;
  }
  // Bumped even when the state keeps its time below, so a Play from an event receiver ends the
  // step in progress.
  ++generation_;
  inTransition_ = false;
  next_ = Playhead{};
  // The marker is negative infinity, so an exact comparison is reliable and no finite start time
  // can be mistaken for it.
  if (normalizedTime == kKeepTime) {
    if (current_.state != index) current_ = Playhead{index, 0, true};
    return;
  }
  const float length = controller_->desc().states[static_cast<std::size_t>(index)].length;
  // The argument is a fraction of the length: 0.5 in a 2 s state starts at 1 s.
  current_ = Playhead{index, normalizedTime * length, true};
}

// The result is not wrapped: 3 s into a 2 s state gives 1.5. Needs a controller and a valid state
// index; Make ensures that the length is above 0.
float Animator::NormalizedTime(const Playhead& p) const {
  return p.time / controller_->desc().states[static_cast<std::size_t>(p.state)].length;
}

AnimatorStateInfo Animator::Info(const Playhead& p) const {
  if (!controller_ || p.state < 0) return {};
  const auto i = static_cast<std::size_t>(p.state);
  const AnimatorState& s = controller_->desc().states[i];
  const AnimatorController::State& c = controller_->states_[i];
  return AnimatorStateInfo{c.nameHash,        c.fullPathHash,  c.tagHash, s.length,
                           NormalizedTime(p), s.speed * speed, s.loop,    true};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer != 0) {
    Log::Warning("Animator layer " + std::to_string(layer) + " does not exist (" + gameObject().name + ")");
    return {};
  }
  return Info(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer != 0) {
    Log::Warning("Animator layer " + std::to_string(layer) + " does not exist (" + gameObject().name + ")");
    return {};
  }
  return inTransition_ ? Info(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return layer == 0 && inTransition_;
}

// Stepping.

bool Animator::Advance(Playhead& p, float deltaTime, std::uint32_t generation) {
  const auto index = static_cast<std::size_t>(p.state);
  const AnimatorState& s = controller_->desc().states[index];
  const AnimatorController::State& c = controller_->states_[index];
  const float from = p.time / s.length;
  p.time += deltaTime * s.speed;
  const float to = p.time / s.length;
  // A step that does not move, as at speed 0, returns before `fresh` is cleared, so events at the
  // entry time wait for the first real movement.
  if (from == to) return true;
  const bool includeFrom = p.fresh;
  // Cleared before any event goes out: `p` is one of the animator's own playheads, and a receiver
  // may call Play. Clearing it afterwards would wipe the flag of the new playhead.
  p.fresh = false;
  if (c.eventTimes.empty()) return true;
  // Receivers may replace the controller: keep it alive for the rest of the walk.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  // Event times are fractions of the length, so one loop has a period of 1. The index handed to
  // the callback counts in time order, and `eventOrder` maps it back to the event as listed in the
  // state.
  return FireEventsOnStretch(c.eventTimes, 1.0f, s.loop ? EventRepeat::Loop : EventRepeat::Once, from, to,
                             includeFrom, [&](std::size_t i) {
                               SendAnimationEvent(gameObject(),
                                                  s.events[static_cast<std::size_t>(c.eventOrder[i])]);
                               // Stops the walk once a receiver has rebound the animator, played a
                               // state or disabled it, as the remaining events belong to a
                               // playhead that no longer counts.
                               return generation == generation_ && isActiveAndEnabled();
                             });
}

bool Animator::CanFire(int transition, float previousNormalizedTime, float normalizedTime) const {
  const AnimatorController::Transition& t = controller_->transitions_[static_cast<std::size_t>(transition)];
  if (t.hasExitTime) {
    const bool loop = controller_->desc().states[static_cast<std::size_t>(current_.state)].loop;
    bool reached;
    // With an exit time of 0.9, a step from 0.85 to 1.05 leaves a fraction of only 0.05, but the
    // whole part rose from 0 to 1, so the exit time counts as reached. Exit times of 1 or more,
    // and states that do not loop, use the unwrapped time: 2.5 means halfway through the third
    // loop.
    if (loop && t.exitTime < 1) {
      // Every loop passes the exit time once; a step over the loop's end has passed it too.
      reached = normalizedTime - std::floor(normalizedTime) >= t.exitTime ||
                std::floor(normalizedTime) > std::floor(previousNormalizedTime);
    } else {
      reached = normalizedTime >= t.exitTime;
    }
    if (!reached) return false;
  }
  // All conditions must hold. With an empty list the exit time alone decides, and without one the
  // transition can fire at the first evaluation.
  for (const AnimatorController::Condition& cond : t.conditions) {
    const Value& v = values_[static_cast<std::size_t>(cond.parameter)];
    const AnimatorParameterType type =
        controller_->desc().parameters[static_cast<std::size_t>(cond.parameter)].type;
    bool ok = false;
    switch (cond.mode) {
      case AnimatorConditionMode::If:
        ok = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !v.b;
        break;
      case AnimatorConditionMode::Equals:
        // Thresholds are floats, so equality tests round them first: 2.6 matches the int 3.
        ok = v.i == static_cast<int>(std::lround(cond.threshold));
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v.i != static_cast<int>(std::lround(cond.threshold));
        break;
      case AnimatorConditionMode::Greater:
        // Here the threshold is not rounded: Greater than 2.5 holds for the int 3 but not for 2.
        ok = type == AnimatorParameterType::Int ? static_cast<float>(v.i) > cond.threshold
                                                : v.f > cond.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = type == AnimatorParameterType::Int ? static_cast<float>(v.i) < cond.threshold
                                                : v.f < cond.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::EvaluateTransitions(float previousNormalizedTime) {
  const float now = NormalizedTime(current_);
  int chosen = -1;
  for (int t : controller_->anyStateTransitions_) {
    const AnimatorController::Transition& tr = controller_->transitions_[static_cast<std::size_t>(t)];
    if (tr.to == current_.state && !tr.canTransitionToSelf) continue;
    if (CanFire(t, previousNormalizedTime, now)) {
      chosen = t;
      break;
    }
  }
  if (chosen < 0) {
    for (int t : controller_->states_[static_cast<std::size_t>(current_.state)].transitions) {
      if (CanFire(t, previousNormalizedTime, now)) {
        chosen = t;
        break;
      }
    }
  }
  if (chosen < 0) return false;
  const AnimatorController::Transition& tr = controller_->transitions_[static_cast<std::size_t>(chosen)];
  for (const AnimatorController::Condition& cond : tr.conditions) {
    // Triggers are consumed only for the chosen transition. Those tested by transitions that did
    // not fire stay set for a later step, unless the chosen one tests them too.
    if (controller_->desc().parameters[static_cast<std::size_t>(cond.parameter)].type ==
        AnimatorParameterType::Trigger) {
      values_[static_cast<std::size_t>(cond.parameter)].b = false;
    }
  }
  // An instant switch leaves `inTransition_` false, so `next_` stays unused and the new state can
  // be left again on the next step.
  if (tr.duration <= 0) {
    current_ = Playhead{tr.to, 0, true};
    return true;
  }
  inTransition_ = true;
  next_ = Playhead{tr.to, 0, true};
  transitionElapsed_ = 0;
  transitionDuration_ = tr.duration;
  return true;
}

void Animator::Step(float deltaTime) {
  if (!controller_ || current_.state < 0) return;
  const float dt = deltaTime * speed;
  const std::uint32_t generation = generation_;
  // Read before the playhead moves, because CanFire compares both ends of the step to notice a
  // loop's end being crossed.
  const float previous = NormalizedTime(current_);
  if (!Advance(current_, dt, generation)) return;
  if (inTransition_) {
    if (!Advance(next_, dt, generation)) return;
    // The absolute value lets a cross-over finish when `speed` is negative. The states' own speeds
    // do not affect it.
    transitionElapsed_ += std::fabs(dt);
    if (transitionElapsed_ >= transitionDuration_) {
      // The destination keeps the time it gathered during the cross-over: after 0.25 s at speed 1
      // it carries on from 0.25 s rather than from 0.
      current_ = next_;
      next_ = Playhead{};
      inTransition_ = false;
    }
    ApplyMotion();
    return;
  }
  // The pose is applied before a switch too, so a state that ends on this step leaves its last pose behind.
  ApplyMotion();
  // Posing again shows an instantly entered state in this same frame. For a timed transition the
  // blend weight is still 0 here.
  if (EvaluateTransitions(previous)) ApplyMotion();
}

void Animator::ApplyMotion() {
  const auto& states = controller_->desc().states;
  auto sampleTime = [](const AnimatorState& s, float time) {
    // Playhead time grows without limit, so it is mapped into the state first: 3 s into a 2 s
    // state samples at 1 s when looping and at the 2 s end otherwise.
    return s.loop ? Repeat(time, s.length) : Clamp(time, 0.0f, s.length);
  };
  const AnimatorState& a = states[static_cast<std::size_t>(current_.state)];
  const AnimatorState* b = inTransition_ ? &states[static_cast<std::size_t>(next_.state)] : nullptr;
  const float ta = sampleTime(a, current_.time);
  const float tb = b ? sampleTime(*b, next_.time) : 0;
  // The destination's share of the blend: 0.1 s into a 0.4 s transition gives 0.25.
  const float w = b && transitionDuration_ > 0 ? Clamp01(transitionElapsed_ / transitionDuration_) : 0;

  // Position and rotation are decided separately. When only one of the two states has keys for a
  // channel, its pose is applied in full, without the weight; when neither has, the transform is
  // left alone.
  const bool posA = !a.positionKeys.empty(), posB = b && !b->positionKeys.empty();
  if (posA && posB) {
    transform().SetLocalPosition(
        LerpUnclamped(SampleMotion(a.positionKeys, ta), SampleMotion(b->positionKeys, tb), w));
  } else if (posA) {
    transform().SetLocalPosition(SampleMotion(a.positionKeys, ta));
  } else if (posB) {
    transform().SetLocalPosition(SampleMotion(b->positionKeys, tb));
  }
  const bool rotA = !a.rotationKeys.empty(), rotB = b && !b->rotationKeys.empty();
  if (rotA && rotB) {
    // Blends the orientations as quaternions instead of mixing the Euler angles one by one.
    transform().SetLocalRotation(Slerp(QuatFromEuler(SampleMotion(a.rotationKeys, ta)),
                                       QuatFromEuler(SampleMotion(b->rotationKeys, tb)), w));
  } else if (rotA) {
    transform().SetLocalEulerAngles(SampleMotion(a.rotationKeys, ta));
  } else if (rotB) {
    transform().SetLocalEulerAngles(SampleMotion(b->rotationKeys, tb));
  }
}

}  // namespace platform
