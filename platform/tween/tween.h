// Tween: a handle to a running tween with its fluent options. It holds no tween itself: once the tween is
// killed or released (after its last loop), every call on the handle does nothing and IsActive reads false,
// even after the engine is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/ease.h"

namespace platform {

class Object;
class TweenSystem;

// Restart jumps back to the start each loop; Yoyo plays every other loop backwards; Incremental continues
// from where the previous loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Fast turns each Euler angle the short way (350 -> 10 is +20; 0 -> 360 does not move); FastBeyond360 turns
// by the full difference (0 -> 360 is a whole turn). Relative rotations always turn by the full amount.
enum class RotateMode { Fast, FastBeyond360 };

class Tween {
 public:
  Tween() = default;

  // The tween still exists: not killed, and not released after completing.
  bool IsActive() const;
  // Active, not paused and not complete (a delayed tween is playing).
  bool IsPlaying() const;
  // Reached its end but kept (SetAutoKill(false)).
  bool IsComplete() const;
  // Seconds into the current loop, and the loops finished so far.
  float Elapsed() const;
  int CompletedLoops() const;

  // Options; most take effect when the tween starts (after its delay).
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `loops` plays in all, -1 without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value (path waypoints too).
  Tween& SetRelative(bool relative = true);
  // false keeps a completed tween for Restart until it is killed.
  Tween& SetAutoKill(bool autoKill);
  // true runs on unscaled time, through pauses of the game clock.
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // The tween silently dies with `owner` too (besides its target or owner): give one to tweens whose
  // callbacks reach into another object.
  Tween& SetLink(Object& owner);
  // Path tweens: turn the target to face along the path.
  Tween& SetOrientToPath(bool orient = true);
  // Once, after the last loop; never for endless loops.
  Tween& OnComplete(std::function<void()> callback);
  // After every step that changed the target.
  Tween& OnUpdate(std::function<void()> callback);

  // Stops the tween where it is, with no further callbacks; `complete` first jumps to the end and calls
  // OnComplete (not for endless loops).
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Back to the start value and the first loop, paused or not; with `includeDelay` the delay runs again.
  void Restart(bool includeDelay = true);

 private:
  friend class TweenSystem;
  Tween(std::shared_ptr<TweenSystem*> owner, std::uint32_t slot, std::uint32_t generation)
      : owner_(std::move(owner)), slot_(slot), generation_(generation) {}
  TweenSystem* system() const { return owner_ ? *owner_ : nullptr; }

  std::shared_ptr<TweenSystem*> owner_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace platform
