// EngineSystem: a part of the engine layer (input, settings, physics, tweens, animators, visibility, audio,
// ...) that runs at fixed points of the frame. Each hook runs once per frame (OnFixedStep once per fixed
// step). Within a phase the systems run in their fixed order (SystemOrder), whichever of them was used first.
#pragma once

namespace platform {

// Where a system runs among the others in every phase, lowest first. Each system class names its place
// (`static constexpr SystemOrder kOrder = SystemOrder::Tweens;`); the gaps leave room for new ones.
enum class SystemOrder : int {
  Input = 0,
  Settings = 10,
  Physics = 100,
  Physics2D = 110,
  Services = 200,
  Navigation = 300,
  Tweens = 400,
  Animation = 500,
  Render = 600,
  Ui = 700,
  Focus = 710,
  Audio = 800,
  Microphone = 810,
};

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // First in the frame, once the clock has advanced (input applies the events queued since the last frame).
  virtual void OnFrameStart() {}
  // After FixedUpdate in each fixed step; `step` is the fixed step in scaled seconds.
  virtual void OnFixedStep(float step) { (void)step; }
  // After the invokes and coroutines of the frame; `deltaTime` is scaled.
  virtual void OnTweens(float deltaTime) { (void)deltaTime; }
  // After the tweens; `deltaTime` is scaled.
  virtual void OnAnimate(float deltaTime) { (void)deltaTime; }
  // After LateUpdate: visibility callbacks.
  virtual void OnVisibility() {}
  // The last thing of the frame, after deferred destroys and a scene switch: audio mixes what the frame
  // played, the microphone records.
  virtual void OnEndOfFrame() {}
  // Before the active scene's objects are torn down for a switch.
  virtual void OnSceneUnloading() {}
};

}  // namespace platform
