// The path component: one kept path tween per component.
#include "platform/tween/tween_path.h"

#include "platform/tween/tween_system.h"

namespace platform {

void TweenPath::Make() {
  TweenSystem& tweens = Tweens(engine());
  tween_ = local ? tweens.LocalPath(transform(), waypoints, duration)
                 : tweens.Path(transform(), waypoints, duration);
  // Kept after the end, so that Restart can run it again from its first point.
  tween_.SetEase(ease)
      .SetDelay(delay)
      .SetLoops(loops, loopType)
      .SetRelative(relative)
      .SetOrientToPath(orientToPath)
      .SetAutoKill(false);
}

void TweenPath::Play() {
  if (!tween_.IsActive()) Make();
  tween_.Play();
}

void TweenPath::Pause() {
  tween_.Pause();
}

void TweenPath::Restart() {
  if (!tween_.IsActive()) {
    Make();
    return;
  }
  tween_.Restart();
}

void TweenPath::Kill() {
  tween_.Kill();
}

void TweenPath::Start() {
  if (autoPlay) Play();
}

void TweenPath::OnDestroy() {
  tween_.Kill();
}

}  // namespace platform
