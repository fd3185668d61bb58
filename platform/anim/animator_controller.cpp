// Checking and indexing of animator controller data.
#include "platform/anim/animator_controller.h"

#include <algorithm>
#include <numeric>

#include "platform/anim/name_hash.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Turns a controller description into the indexed form that animators run on. Make takes the
// description over, hashes the parameter names, then repairs and indexes the states, and only
// after that resolves transitions, since those look up both by name. `states_` and
// `parameterHashes_` run parallel to the description's lists, while compiled transitions sit in
// one list that the states and the any-state list refer to by index. A condition is kept only if
// its mode suits its parameter's type, so stepping does not check that again.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
  using M = AnimatorConditionMode;
  switch (type) {
    case AnimatorParameterType::Trigger:
      return mode == M::If;
    case AnimatorParameterType::Bool:
      return mode == M::If || mode == M::IfNot;
    case AnimatorParameterType::Int:
      return mode == M::Equals || mode == M::NotEqual || mode == M::Greater || mode == M::Less;
    case AnimatorParameterType::Float:
      return mode == M::Greater || mode == M::Less;
  }
  return false;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Make(AnimatorControllerDesc desc) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<AnimatorController> c(new AnimatorController());
  c->desc_ = std::move(desc);
  AnimatorControllerDesc& d = c->desc_;

  for (const AnimatorParameter& p : d.parameters) c->parameterHashes_.push_back(HashName(p.name));

  for (AnimatorState& s : d.states) {
    // Written as a negation so that NaN is caught too. This has to come before the event times
    // below, which are divided by the length.
    if (!(s.length > 0)) {
      Log::Warning("Animator state '" + s.name + "' has no length; using 1 s");
      s.length = 1;
    }
    auto byTime = [](const MotionKey& a, const MotionKey& b) { return a.time < b.time; };
    std::stable_sort(s.positionKeys.begin(), s.positionKeys.end(), byTime);
    std::stable_sort(s.rotationKeys.begin(), s.rotationKeys.end(), byTime);

    State state{HashName(s.name), HashName("Base Layer." + s.name), HashName(s.tag), {}, {}, {}};
    // Sorts indices and leaves the events in place. In a 2 s state, event 0 at 0.5 s (fraction
    // 0.25) and event 1 at normalized 0.2 give times {0.2, 0.25} and order {1, 0}. Events at equal
    // times keep their listed order.
    std::vector<int> order(s.events.size());
    std::iota(order.begin(), order.end(), 0);
    auto normalizedTime = [&s](int i) {
      const AnimationEvent& e = s.events[static_cast<std::size_t>(i)];
      return e.normalized ? e.time : e.time / s.length;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return normalizedTime(a) < normalizedTime(b); });
    for (int i : order) {
      state.eventTimes.push_back(normalizedTime(i));
      state.eventOrder.push_back(i);
    }
    c->states_.push_back(std::move(state));
  }

  if (d.states.empty()) {
    Log::Warning("Animator controller has no states");
  } else if (d.defaultState.empty()) {
    c->defaultState_ = 0;
  } else {
    c->defaultState_ = c->FindState(d.defaultState);
    if (c->defaultState_ < 0) {
      Log::Warning("Animator default state '" + d.defaultState + "' does not exist; using the first state");
      c->defaultState_ = 0;
    }
  }

  for (const AnimatorTransition& t : d.transitions) {
    const bool any = t.from.empty();
    const int from = any ? -1 : c->FindState(t.from);
    const int to = c->FindState(t.to);
    if ((!any && from < 0) || to < 0) {
      Log::Warning("Animator transition " + (any ? std::string("Any State") : t.from) + " -> " + t.to +
                   " names a state that does not exist; dropped");
      continue;
    }
    // A negative duration becomes 0, which switches states at once.
    Transition compiled{to,
                        {},
                        std::max(0.0f, t.duration),
                        t.exitTime.has_value(),
                        t.exitTime.value_or(0),
                        t.canTransitionToSelf};
    bool valid = true;
    for (const AnimatorCondition& cond : t.conditions) {
      const int p = c->FindParameter(cond.parameter);
      if (p < 0 || !ModeFits(d.parameters[static_cast<std::size_t>(p)].type, cond.mode)) {
        Log::Warning("Animator transition " + t.from + " -> " + t.to + ": condition on '" + cond.parameter +
                     "' does not fit a parameter; dropped");
        valid = false;
        break;
      }
      compiled.conditions.push_back(Condition{p, cond.mode, cond.threshold});
    }
    // One bad condition drops the whole transition; keeping it with fewer conditions would let it
    // fire too easily.
    if (!valid) continue;
    // Taken before the push, so it is the index the new transition is about to get.
    const int index = static_cast<int>(c->transitions_.size());
    c->transitions_.push_back(std::move(compiled));
    if (any) {
      c->anyStateTransitions_.push_back(index);
    } else {
      c->states_[static_cast<std::size_t>(from)].transitions.push_back(index);
    }
  }
  return c;
}

int AnimatorController::FindState(std::string_view name) const {
  const int hash = HashName(name);
  for (std::size_t i = 0; i < states_.size(); ++i) {
    // The hash is a quick filter, and comparing the names rules out collisions. Among duplicate
    // names the first wins.
    if (states_[i].nameHash == hash && desc_.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  const int hash = HashName(name);
  for (std::size_t i = 0; i < parameterHashes_.size(); ++i) {
    if (parameterHashes_[i] == hash && desc_.parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
  for (std::size_t i = 0; i < parameterHashes_.size(); ++i) {
    // Only the hash is known here, so if two names share one, the earlier parameter is returned.
    if (parameterHashes_[i] == nameHash) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace platform
