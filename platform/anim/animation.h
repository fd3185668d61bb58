// Animation: the legacy clip player. It holds clips, each with a playing state (speed, time, layer, weight);
// Play stops the other clips of the same layer, clips on different layers play together, and the weights are
// reported as data. Clip events call operations on the object like named messages.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/behaviour.h"

namespace platform {

class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length; }
  float normalizedTime() const { return clip_->length > 0 ? time / clip_->length : 0; }
  void SetNormalizedTime(float t) { time = t * clip_->length; }

  // Negative speeds play backwards; a clip started backwards starts from its end.
  float speed = 1;
  // Seconds; grows past the length for looping clips.
  float time = 0;
  int layer = 0;
  float weight = 0;
  // Playing.
  bool enabled = false;
  WrapMode wrapMode = WrapMode::Default;

 private:
  friend class Animation;
  std::shared_ptr<const AnimationClip> clip_;
  std::string name_;
  std::vector<float> eventTimes_;
  std::vector<int> eventOrder_;
  bool fresh_ = true;
  // CrossFade: the weight moves towards `fadeTarget_` by `fadeRate_` per second; 0 stops the clip there.
  bool fading_ = false;
  float fadeTarget_ = 0;
  float fadeRate_ = 0;
};

class Animation : public Behaviour {
 public:
  // The default clip (added to the clips on first use).
  std::shared_ptr<const AnimationClip> clip;
  // Plays the default clip whenever the component is enabled.
  bool playAutomatically = true;
  // Used by clips whose wrap mode is Default.
  WrapMode wrapMode = WrapMode::Default;

  // Adds `clip` under its own name or `name`; a clip of that name already there is replaced.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  // Play the default clip, or the named one: other clips of its layer stop; a clip already playing keeps its
  // time. False (and a warning) when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Fades the named clip in over `fadeLength` seconds and the others of its layer out, then stops them.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Stops and rewinds every clip, or the named one.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // The state of the named clip; nullptr (and a warning) when there is none. Stays valid while this lives.
  AnimationState* GetState(std::string_view name);
  AnimationState* operator[](std::string_view name) { return GetState(name); }

  // Advances the playing clips by `deltaTime` scaled seconds (AnimationSystem calls this once per frame).
  void Step(float deltaTime);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  AnimationState* FindState(std::string_view name);
  const AnimationState* FindState(std::string_view name) const;
  AnimationState* StateOfDefaultClip();
  void StartState(AnimationState& s);
  void StopState(AnimationState& s);
  WrapMode EffectiveWrap(const AnimationState& s) const;
  // False when a receiver changed what plays.
  bool StepState(AnimationState& s, float deltaTime, std::uint32_t generation);

  // A deque keeps the states where they are, so pointers to them stay good as clips are added.
  std::deque<AnimationState> states_;
  std::uint32_t generation_ = 0;
  bool autoPlayed_ = false;
  int systemSlot_ = -1;
};

}  // namespace platform
