// The legacy clip player: clip states, playing, fading and clip events.
#include "platform/anim/animation.h"

#include <algorithm>
#include <numeric>

#include "platform/anim/animation_system.h"
#include "platform/anim/event_track.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

// Keeps one state per clip name and moves the playing ones forward in Step. Play, CrossFade and
// Stop edit the states; Step then applies fades, advances time and sends the events passed on the
// way. Those calls also raise generation_, by which a running step notices that an event receiver
// changed what plays and breaks off. OnEnable and OnDisable add and remove the component in the
// AnimationSystem, which drives Step.
void Animation::AddClip(std::shared_ptr<const AnimationClip> added) {
  if (!added) return;
  const std::string name = added->name;
  AddClip(std::move(added), name);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added, std::string_view name) {
  if (!added) {
    Log::Warning("Animation.AddClip: no clip (" + gameObject().name + ")");
    return;
  }
  AnimationState* s = FindState(name);
  if (!s) {
    s = &states_.emplace_back();
    s->name_ = std::string(name);
  } else {
    // Its event times are about to change: a walk over them (an event receiver replacing the clip) stops.
    ++generation_;
  }
  const AnimationClip& c = *added;
  s->clip_ = std::move(added);
  // Replacing a clip resets its wrap mode and events but keeps speed, time, weight and enabled, so
  // a playing state carries on with the new clip.
  s->wrapMode = WrapMode::Default;
  s->eventTimes_.clear();
  s->eventOrder_.clear();
  std::vector<int> order(c.events.size());
  std::iota(order.begin(), order.end(), 0);
  auto seconds = [&c](int i) {
    const AnimationEvent& e = c.events[static_cast<std::size_t>(i)];
    // A normalized time of 0.5 in a 2 s clip becomes 1 s.
    return e.normalized ? e.time * c.length : e.time;
  };
  // Stable, so events at the same time keep the clip's order: times 1.0, 0.2, 1.0 give the order
  // 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return seconds(a) < seconds(b); });
  for (int i : order) {
    s->eventTimes_.push_back(seconds(i));
    s->eventOrder_.push_back(i);
  }
}

AnimationState* Animation::FindState(std::string_view name) {
  for (AnimationState& s : states_) {
    if (s.name_ == name) return &s;
  }
  return nullptr;
}

const AnimationState* Animation::FindState(std::string_view name) const {
  for (const AnimationState& s : states_) {
    if (s.name_ == name) return &s;
  }
  return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
  AnimationState* s = FindState(name);
  if (!s)
    Log::Warning("Animation state '" + std::string(name) + "' does not exist (" + gameObject().name + ")");
  return s;
}

AnimationState* Animation::StateOfDefaultClip() {
  if (!clip) return nullptr;
  AnimationState* s = FindState(clip->name);
  // A different default clip with the same name replaces the one held under that name.
  if (!s || s->clip_ != clip) {
    AddClip(clip);
    s = FindState(clip->name);
  }
  return s;
}

// The first setting that is not Default wins: the state's, then the clip's, then the component's,
// and finally Once.
WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (s.clip_->wrapMode != WrapMode::Default) return s.clip_->wrapMode;
  return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

void Animation::StartState(AnimationState& s) {
  s.fading_ = false;
  // A state already playing keeps its time and weight; only its fade is cancelled.
  if (s.enabled) return;
  s.enabled = true;
  s.weight = 1;
  s.fresh_ = true;
  // A 2 s clip with speed -1 and time 0 starts at 2; otherwise it would already be at its end.
  if (s.speed < 0 && s.time <= 0) s.time = s.clip_->length;
}

void Animation::StopState(AnimationState& s) {
  s.enabled = false;
  s.fading_ = false;
  s.time = 0;
  s.fresh_ = true;
}

bool Animation::Play() {
  AnimationState* s = StateOfDefaultClip();
  if (!s) {
    Log::Warning("Animation.Play: no default clip (" + gameObject().name + ")");
    return false;
  }
  return Play(s->name_);
}

bool Animation::Play(std::string_view name) {
  AnimationState* s = FindState(name);
  if (!s) {
    Log::Warning("Animation.Play: clip '" + std::string(name) + "' does not exist (" + gameObject().name +
                 ")");
    return false;
  }
  ++generation_;
  for (AnimationState& other : states_) {
    if (&other != s && other.layer == s->layer && other.enabled) StopState(other);
  }
  StartState(*s);
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0) {
    Play(name);
    return;
  }
  AnimationState* s = FindState(name);
  if (!s) {
    Log::Warning("Animation.CrossFade: clip '" + std::string(name) + "' does not exist (" +
                 gameObject().name + ")");
    return;
  }
  ++generation_;
  const float rate = 1.0f / fadeLength;
  for (AnimationState& other : states_) {
    if (&other == s || other.layer != s->layer || !other.enabled) continue;
    other.fading_ = true;
    other.fadeTarget_ = 0;
    // The rate is for a full change of weight, so a clip at weight 0.5 fades out in half of
    // fadeLength.
    other.fadeRate_ = rate;
  }
  // Read before StartState, which enables the clip and sets its weight to 1. A newly started clip
  // fades in from 0, one already playing from its present weight.
  const bool wasPlaying = s->enabled;
  StartState(*s);
  if (!wasPlaying) s->weight = 0;
  s->fading_ = true;
  s->fadeTarget_ = 1;
  s->fadeRate_ = rate;
}

void Animation::Stop() {
  ++generation_;
  for (AnimationState& s : states_) StopState(s);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) {
    ++generation_;
    StopState(*s);
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = FindState(name);
  return s && s->enabled;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

void Animation::OnEnable() {
  engine().System<AnimationSystem>().Add(*this);
  if (playAutomatically && clip) {
    // Keeps Start from playing the clip a second time if it has been stopped by then.
    autoPlayed_ = true;
    Play();
  }
}

void Animation::Start() {
  // A default clip set after the component was added (outside a scene build) starts here.
  if (!autoPlayed_ && playAutomatically && clip && !isPlaying()) Play();
  autoPlayed_ = true;
}

void Animation::OnDisable() {
  engine().System<AnimationSystem>().Remove(*this);
}

void Animation::OnDestroy() {
  if (systemSlot_ >= 0) engine().System<AnimationSystem>().Remove(*this);
}

void Animation::Step(float deltaTime) {
  // Taken once for the whole step, so a change made by a receiver of one clip also stops the clips
  // after it.
  const std::uint32_t generation = generation_;
  // By index over the clips there were when the step began: event receivers may add clips.
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    AnimationState& s = states_[i];
    if (!s.enabled) continue;
    if (!StepState(s, deltaTime, generation)) return;
  }
}

bool Animation::StepState(AnimationState& s, float deltaTime, std::uint32_t generation) {
  if (s.fading_) {
    s.weight = MoveTowards(s.weight, s.fadeTarget_, s.fadeRate_ * deltaTime);
    if (s.weight == s.fadeTarget_) {
      s.fading_ = false;
      if (s.fadeTarget_ <= 0) {
        // The faded-out clip neither advances nor sends events in this step; true lets the other
        // clips go on.
        StopState(s);
        return true;
      }
    }
  }
  const float length = s.clip_->length;
  const WrapMode wrap = EffectiveWrap(s);
  const float from = s.time;
  float to = from + deltaTime * s.speed;
  const bool once = wrap == WrapMode::Once;
  // A clip that plays once ends on its last (or, backwards, first) frame.
  if (once) to = Clamp(to, 0.0f, std::max(length, 0.0f));
  s.time = to;
  // An event exactly at the starting time is due only on the first stretch after a start. Later
  // stretches begin where the last one ended, and including that point again would send its event
  // twice.
  const bool includeFrom = s.fresh_;
  // A step without movement leaves the flag set, so events at the starting time are still sent
  // once the clip moves.
  if (from != to) s.fresh_ = false;
  if (from != to && !s.eventTimes_.empty()) {
    const EventRepeat repeat = wrap == WrapMode::Loop       ? EventRepeat::Loop
                               : wrap == WrapMode::PingPong ? EventRepeat::PingPong
                                                            : EventRepeat::Once;
    // A receiver may replace this clip; the extra reference keeps its events alive during the
    // walk.
    const std::shared_ptr<const AnimationClip> keep = s.clip_;
    const bool more =
        FireEventsOnStretch(s.eventTimes_, length, repeat, from, to, includeFrom, [&](std::size_t i) {
          SendAnimationEvent(gameObject(), keep->events[static_cast<std::size_t>(s.eventOrder_[i])]);
          return generation == generation_ && isActiveAndEnabled();
        });
    // Returning here also keeps the end check below from stopping a state that a receiver has just
    // restarted.
    if (!more) return false;
  }
  // Checked after the events, so those on the last frame are sent before the rewind. A 2 s clip at
  // 1.95 stepped by 0.1 is clamped to 2, sends its events and stops. The test for zero movement
  // keeps a paused clip at time 0 from being ended.
  if (once && deltaTime * s.speed != 0 && (s.speed > 0 ? s.time >= length : s.time <= 0)) StopState(s);
  return true;
}

}  // namespace platform
