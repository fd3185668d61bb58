// EngineSystem: a part of the engine layer (input, settings, physics, tweens, animators, visibility, ...)
// that runs at fixed points of the frame. Each hook runs once per frame (OnFixedStep once per fixed step) in
// registration order.
#pragma once

namespace platform {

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
  // After LateUpdate.
  virtual void OnVisibility() {}
  // Before the active scene's objects are torn down for a switch.
  virtual void OnSceneUnloading() {}
};

}  // namespace platform
