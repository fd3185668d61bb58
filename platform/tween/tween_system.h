// The engine system that runs tweens of transforms (move, rotate, scale, paths) and of plain values, once a
// frame after the invokes and coroutines, on the scaled clock (a time scale of 0 freezes them). Start values
// are taken when a tween starts, after its delay. Every tween has an owner, the target transform or the value
// tween's owner object, and silently dies with it (and with its link); a scene switch drops the tweens owned
// or linked in the scene it leaves.
//
//   Tweens(engine).Move(transform, to, 1.5f).SetEase(Ease::Linear).OnComplete([] { ... });
//   Tweens(engine).Float(*this, 0, 1, 0.5f, [this](float alpha) { ... });
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/engine.h"
#include "platform/math/math.h"
#include "platform/tween/tween.h"

namespace platform {

class TweenSystem : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Tweens;
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  void OnTweens(float deltaTime) override;
  void OnSceneUnloading() override;

  // Durations are scaled seconds; the default ease is OutQuad.
  Tween Move(Transform& target, Vec3 to, float duration);
  Tween LocalMove(Transform& target, Vec3 to, float duration);
  // Euler angles in degrees.
  Tween Rotate(Transform& target, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
  Tween LocalRotate(Transform& target, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
  Tween Scale(Transform& target, Vec3 to, float duration);
  // From where the target is when the tween starts, along straight segments through `waypoints`, at a
  // constant speed over the whole length (the ease applies to the distance travelled).
  Tween Path(Transform& target, std::span<const Vec3> waypoints, float duration);
  Tween LocalPath(Transform& target, std::span<const Vec3> waypoints, float duration);
  // Values handed to `setter` on every step, while `owner` (usually the behaviour whose state the setter
  // writes) exists.
  Tween Float(Object& owner, float from, float to, float duration, std::function<void(float)> setter);
  Tween Vector(Object& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
  Tween Vector4(Object& owner, Vec4 from, Vec4 to, float duration, std::function<void(Vec4)> setter);

  // Kills every tween of `target` (see Tween::Kill); returns how many.
  int KillByTarget(const Transform& target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Transform& target) const;
  std::size_t activeCount() const { return active_; }

 private:
  friend class Tween;
  enum class Kind { Move, LocalMove, Rotate, LocalRotate, Scale, Path, LocalPath, Value };
  struct Record {
    std::uint32_t slot = 0;
    std::uint32_t generation = 1;
    bool alive = false;
    Kind kind = Kind::Value;
    bool hasLink = false;
    // What the tween dies with: its target transform, or the owner of a value tween.
    Ref<Object> owner;
    Ref<Transform> target;
    Ref<Object> link;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    int loops = 1, completedLoops = 0;
    float duration = 0, delay = 0, delayLeft = 0, elapsed = 0;
    bool started = false, paused = false, complete = false, relative = false, autoKill = true;
    bool ignoreTimeScale = false, orientToPath = false;
    // The requested end (or offset), the loop's start, the change over one loop, and the first start.
    Vec4 to{0}, from{0}, delta{0}, origin{0};
    // Paths: the start point then the waypoints, and the distance along the path to each.
    std::vector<Vec3> points;
    std::vector<float> distances;
    std::function<void(const Vec4&)> setter;
    std::function<void()> onComplete, onUpdate;
    // Counts OnComplete and OnUpdate calls, so a callback that set a new one is not put back over it.
    std::uint32_t callbackSets = 0;
  };

  Tween Create(Kind kind, Object& owner, Transform* target, float duration);
  Record* Get(std::uint32_t slot, std::uint32_t generation);
  // The record behind a handle, or nullptr once it is gone.
  static Record* RecordOf(const Tween& tween);
  bool TargetGone(const Record& r) const;
  // The tween's owner or link lies in `scene`.
  static bool BelongsTo(const Record& r, const Scene& scene);
  void Capture(Record& r);
  void Apply(Record& r, float progress);
  // Adds `dt` to the loop time, wrapping loops; true when the last loop has ended.
  bool Advance(Record& r, float dt);
  void Step(Record& r, float deltaTime, float unscaledDeltaTime);
  // Calls the callback in `slot` moved out of the record, so it may replace itself; it goes back unless the
  // call replaced it or released the tween.
  void RunCallback(Record& r, std::function<void()> Record::*slot);
  void Kill(Record& r, bool complete);
  void Restart(Record& r, bool includeDelay);
  void Release(Record& r);
  void FreeReleased();

  Engine& engine_;
  // A deque keeps records in place while callbacks create tweens; released slots are reused only after the
  // step that released them.
  std::deque<Record> records_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> released_;
  std::shared_ptr<TweenSystem*> self_;
  std::size_t active_ = 0;
};

// The engine's tween system: Tweens(engine).Move(...).
inline TweenSystem& Tweens(Engine& engine) {
  return engine.System<TweenSystem>();
}

}  // namespace platform
