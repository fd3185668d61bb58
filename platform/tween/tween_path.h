// TweenPath: a path set up on an object (waypoints, duration, ease) that moves the object along it, and that
// game code can pause, resume and restart from its first point.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/math.h"
#include "platform/tween/tween.h"

namespace platform {

class TweenPath : public Behaviour {
 public:
  // World points (local ones with `local`; offsets from the start with `relative`).
  std::vector<Vec3> waypoints;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool local = false;
  bool relative = false;
  bool orientToPath = false;
  // Starts the path when the component starts.
  bool autoPlay = true;

  // Makes the path from where the object is now and plays it, or resumes it when it exists.
  void Play();
  void Pause();
  // Back to where the path began and on from there (makes it first when needed).
  void Restart();
  void Kill();
  bool isPlaying() const { return tween_.IsPlaying(); }
  Tween& tween() { return tween_; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Make();
  Tween tween_;
};

}  // namespace platform
