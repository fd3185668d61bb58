// Tween records: creation, stepping, loops, callbacks and release.
#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {
namespace {

// Keeps every tween as a record in a slot and drives it from creation to release. The creation
// methods fill a record and return a handle made of slot and generation. Each frame OnTweens steps
// the live records: Step waits out the delay, Capture reads the start value once, Advance moves
// the loop time and Apply writes the result. Release only marks a record dead and bumps its
// generation, and FreeReleased empties it and offers its slot again at the end of a walk.
// Callbacks may therefore kill or create tweens in the middle of a step.
Vec4 Widen(Vec3 v) {
  return Vec4(v, 0);
}

// Works per axis: from 170 to -170 gives +20, where plain subtraction would give -340.
Vec3 ShortTurn(Vec3 from, Vec3 to) {
  return Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine), self_(std::make_shared<TweenSystem*>(this)) {
  free_.reserve(64);
  released_.reserve(64);
}

// Handles share this cell, so clearing it makes those that outlive the system read a null system
// instead of a dangling pointer.
TweenSystem::~TweenSystem() {
  *self_ = nullptr;
}

// Creation.

Tween TweenSystem::Create(Kind kind, Object& owner, Transform* target, float duration) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back().slot = slot;
  }
  Record& r = records_[slot];
  // The generation must survive the reset below. Release raised it from, say, 1 to 2, so an old
  // handle holding 1 no longer matches the slot's new tween.
  const std::uint32_t generation = r.generation;
  // The vectors are moved out and back around the reset so that a reused slot keeps their capacity
  // for its next path.
  std::vector<Vec3> points = std::move(r.points);
  std::vector<float> distances = std::move(r.distances);
  r = Record{};
  r.slot = slot;
  r.generation = generation;
  r.points = std::move(points);
  r.distances = std::move(distances);
  r.points.clear();
  r.distances.clear();
  r.alive = true;
  r.kind = kind;
  r.owner = &owner;
  r.target = target;
  r.duration = std::max(0.0f, duration);
  ++active_;
  return Tween(self_, slot, generation);
}

Tween TweenSystem::Move(Transform& target, Vec3 to, float duration) {
  Tween t = Create(Kind::Move, target, &target, duration);
  records_[t.slot_].to = Widen(to);
  return t;
}

Tween TweenSystem::LocalMove(Transform& target, Vec3 to, float duration) {
  Tween t = Create(Kind::LocalMove, target, &target, duration);
  records_[t.slot_].to = Widen(to);
  return t;
}

Tween TweenSystem::Rotate(Transform& target, Vec3 to, float duration, RotateMode mode) {
  Tween t = Create(Kind::Rotate, target, &target, duration);
  records_[t.slot_].to = Widen(to);
  records_[t.slot_].rotateMode = mode;
  return t;
}

Tween TweenSystem::LocalRotate(Transform& target, Vec3 to, float duration, RotateMode mode) {
  Tween t = Create(Kind::LocalRotate, target, &target, duration);
  records_[t.slot_].to = Widen(to);
  records_[t.slot_].rotateMode = mode;
  return t;
}

Tween TweenSystem::Scale(Transform& target, Vec3 to, float duration) {
  Tween t = Create(Kind::Scale, target, &target, duration);
  records_[t.slot_].to = Widen(to);
  return t;
}

Tween TweenSystem::Path(Transform& target, std::span<const Vec3> waypoints, float duration) {
  Tween t = Create(Kind::Path, target, &target, duration);
  Record& r = records_[t.slot_];
  // Placeholder for the start point, which Capture overwrites when the tween starts. Capture and
  // Apply index both vectors together, so distances gets the same size here.
  r.points.push_back(Vec3(0));
  r.points.insert(r.points.end(), waypoints.begin(), waypoints.end());
  r.distances.resize(r.points.size());
  if (waypoints.empty()) Log::Warning("Path tween of '" + target.gameObject().name + "' has no waypoints");
  return t;
}

Tween TweenSystem::LocalPath(Transform& target, std::span<const Vec3> waypoints, float duration) {
  Tween t = Path(target, waypoints, duration);
  // Changing the kind afterwards is enough, because Path reads nothing from the target's position;
  // Capture does that later, by kind.
  records_[t.slot_].kind = Kind::LocalPath;
  return t;
}

Tween TweenSystem::Float(Object& owner, float from, float to, float duration,
                         std::function<void(float)> setter) {
  Tween t = Create(Kind::Value, owner, nullptr, duration);
  Record& r = records_[t.slot_];
  r.from = Vec4(from, 0, 0, 0);
  r.to = Vec4(to, 0, 0, 0);
  // An empty setter leaves the record's setter empty. Apply then skips it, and the tween still
  // runs its time and callbacks.
  if (setter) r.setter = [f = std::move(setter)](const Vec4& v) { f(v.x); };
  return t;
}

Tween TweenSystem::Vector(Object& owner, Vec3 from, Vec3 to, float duration,
                          std::function<void(Vec3)> setter) {
  Tween t = Create(Kind::Value, owner, nullptr, duration);
  Record& r = records_[t.slot_];
  r.from = Widen(from);
  r.to = Widen(to);
  if (setter) r.setter = [f = std::move(setter)](const Vec4& v) { f(Vec3(v)); };
  return t;
}

Tween TweenSystem::Vector4(Object& owner, Vec4 from, Vec4 to, float duration,
                           std::function<void(Vec4)> setter) {
  Tween t = Create(Kind::Value, owner, nullptr, duration);
  Record& r = records_[t.slot_];
  r.from = from;
  r.to = to;
  if (setter) r.setter = [f = std::move(setter)](const Vec4& v) { f(v); };
  return t;
}

// Yields null for a slot out of range, a released record or a slot that has since been given to
// another tween.
TweenSystem::Record* TweenSystem::Get(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= records_.size()) return nullptr;
  Record& r = records_[slot];
  return r.alive && r.generation == generation ? &r : nullptr;
}

// Running.

bool TweenSystem::TargetGone(const Record& r) const {
  // The link needs its own flag because an empty link alone can't tell "never set" from "set, and
  // the object is gone".
  return !r.owner || (r.hasLink && !r.link);
}

// The owner or link may be a component or a game object, so both casts are tried. An object that
// is neither has no scene and never matches.
bool TweenSystem::BelongsTo(const Record& r, const Scene& scene) {
  for (const Object* o : {r.owner.get(), r.link.get()}) {
    const auto* component = dynamic_cast<const Component*>(o);
    const GameObject* go = component ? &component->gameObject() : dynamic_cast<const GameObject*>(o);
    if (go && &go->scene() == &scene) return true;
  }
  return false;
}

// Runs once per tween and turns the requested end into a change over one loop. Starting at 2 with
// an end of 5 gives a delta of 3; a relative 5 gives a delta of 5 and ends at 7.
void TweenSystem::Capture(Record& r) {
  r.started = true;
  Transform* t = r.target.get();
  Vec3 start(0);
  switch (r.kind) {
    case Kind::Move:
    case Kind::Path:
      start = t->position();
      break;
    case Kind::LocalMove:
    case Kind::LocalPath:
      start = t->localPosition();
      break;
    case Kind::Rotate:
      start = t->eulerAngles();
      break;
    case Kind::LocalRotate:
      start = t->localEulerAngles();
      break;
    case Kind::Scale:
      start = t->localScale();
      break;
    case Kind::Value:
      r.delta = r.relative ? r.to : r.to - r.from;
      r.origin = r.from;
      // Value tweens have no target and already carry their start, so they must leave before the
      // code that uses the captured one.
      return;
  }
  r.from = r.origin = Widen(start);
  const Vec3 to(r.to);
  if (r.kind == Kind::Rotate || r.kind == Kind::LocalRotate) {
    r.delta = Widen(r.relative ? to : r.rotateMode == RotateMode::Fast ? ShortTurn(start, to) : to - start);
  } else if (r.kind == Kind::Path || r.kind == Kind::LocalPath) {
    r.points[0] = start;
    float total = 0;
    r.distances[0] = 0;
    for (std::size_t i = 1; i < r.points.size(); ++i) {
      // Each offset counts from the start point, not from the previous waypoint. The shift comes
      // before the distance is measured, as the previous point is already shifted.
      if (r.relative) r.points[i] += start;
      total += Distance(r.points[i - 1], r.points[i]);
      r.distances[i] = total;
    }
  } else {
    r.delta = Widen(r.relative ? to : to - start);
  }
}

void TweenSystem::Apply(Record& r, float progress) {
  // Yoyo loops count from 0, so the odd ones run backwards. Mirroring the progress before easing
  // makes them retrace the forward curve exactly.
  const bool backwards = r.loopType == LoopType::Yoyo && r.completedLoops % 2 == 1;
  const float eased = EaseProgress(r.ease, backwards ? 1 - progress : progress);
  Transform* t = r.target.get();
  const Vec3 value = Vec3(r.from + r.delta * eased);
  switch (r.kind) {
    case Kind::Move:
      t->SetPosition(value);
      break;
    case Kind::LocalMove:
      t->SetLocalPosition(value);
      break;
    case Kind::Rotate:
      t->SetEulerAngles(value);
      break;
    case Kind::LocalRotate:
      t->SetLocalEulerAngles(value);
      break;
    case Kind::Scale:
      t->SetLocalScale(value);
      break;
    case Kind::Value:
      if (r.setter) r.setter(r.from + r.delta * eased);
      break;
    case Kind::Path:
    case Kind::LocalPath: {
      const float total = r.distances.back();
      // Clamping holds overshooting eases at the ends of the path. With distances 0, 3 and 7, an
      // eased value of 5/7 gives 5, which lies in the last segment, at (5 - 3) / 4 = 0.5 of it.
      const float at = Clamp01(eased) * total;
      // The segment holding `at`: the first point whose distance reaches it.
      const auto it = std::lower_bound(r.distances.begin() + 1, r.distances.end(), at);
      const std::size_t i =
          it == r.distances.end() ? r.points.size() - 1 : static_cast<std::size_t>(it - r.distances.begin());
      Vec3 position = r.points[i];
      Vec3 direction(0);
      if (i > 0) {
        const float length = r.distances[i] - r.distances[i - 1];
        // Repeated waypoints make a segment of no length, which would divide by zero.
        position = length > 0
                       ? LerpUnclamped(r.points[i - 1], r.points[i], (at - r.distances[i - 1]) / length)
                       : r.points[i];
        direction = r.points[i] - r.points[i - 1];
      }
      const bool local = r.kind == Kind::LocalPath;
      if (local) {
        t->SetLocalPosition(position);
      } else {
        t->SetPosition(position);
      }
      // A segment of almost no length has no direction to face, so the target keeps its rotation.
      if (r.orientToPath && SqrMagnitude(direction) > 1e-12f) {
        const Quat facing = LookRotation(backwards ? -direction : direction);
        if (local) {
          t->SetLocalRotation(facing);
        } else {
          t->SetRotation(facing);
        }
      }
      break;
    }
  }
}

bool TweenSystem::Advance(Record& r, float dt) {
  if (r.duration <= 0) {
    // An endless tween of no length sits at its end; a finite one is done at once.
    return r.loops >= 0;
  }
  r.elapsed += dt;
  while (r.elapsed >= r.duration) {
    // Both 0 and 1 loops play once. The elapsed time is pinned to the duration at the end.
    if (r.loops >= 0 && r.completedLoops + 1 >= std::max(1, r.loops)) {
      r.elapsed = r.duration;
      return true;
    }
    // The remainder carries into the next loop: with a duration of 1, reaching 1.2 leaves 0.2. The
    // loop repeats because one long frame can span several plays.
    r.elapsed -= r.duration;
    ++r.completedLoops;
    // Moving the start by one delta makes the next loop begin where this one ended; origin keeps
    // the first start for Restart and Kill.
    if (r.loopType == LoopType::Incremental) r.from += r.delta;
  }
  return false;
}

void TweenSystem::Step(Record& r, float deltaTime, float unscaledDeltaTime) {
  if (TargetGone(r)) {
    Release(r);
    return;
  }
  if (r.paused || r.complete) return;
  float dt = r.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
  if (r.delayLeft > 0) {
    r.delayLeft -= dt;
    if (r.delayLeft > 0) return;
    // Time beyond the delay goes to the tween: 0.1 left and a step of 0.3 starts it 0.2 in.
    dt = -r.delayLeft;
    r.delayLeft = 0;
  }
  if (!r.started) Capture(r);
  const std::uint32_t generation = r.generation;
  const bool finished = Advance(r, dt);
  Apply(r, finished || r.duration <= 0 ? 1.0f : r.elapsed / r.duration);
  if (r.onUpdate) {
    RunCallback(r, &Record::onUpdate);
    // The callback may have killed the tween, in which case its completion must not run.
    if (!r.alive || r.generation != generation || !finished || r.complete) return;
  }
  if (!finished) return;
  r.complete = true;
  if (r.autoKill) {
    // Taken out before the release, so that the handle already reads inactive inside OnComplete.
    std::function<void()> callback = std::move(r.onComplete);
    Release(r);
    if (callback) callback();
  } else if (r.onComplete) {
    RunCallback(r, &Record::onComplete);
  }
}

void TweenSystem::RunCallback(Record& r, std::function<void()> Record::*slot) {
  const std::uint32_t generation = r.generation;
  const std::uint32_t sets = r.callbackSets;
  std::function<void()> callback = std::move(r.*slot);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  r.*slot = nullptr;
  callback();
  // Records stay in place (a deque), so `r` is still this tween's record unless it was released.
  if (r.alive && r.generation == generation && r.callbackSets == sets) r.*slot = std::move(callback);
}

void TweenSystem::OnTweens(float deltaTime) {
  // Capped so that a long stall doesn't make unscaled tweens leap ahead.
  const float unscaled = std::min(engine_.time.unscaledDeltaTime, engine_.time.maximumDeltaTime);
  // Tweens made by callbacks during the walk start next frame.
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record& r = records_[i];
    if (r.alive) Step(r, deltaTime, unscaled);
  }
  FreeReleased();
}

// Releases directly, without running OnComplete or moving anything to its end.
void TweenSystem::OnSceneUnloading() {
  const Scene& leaving = engine_.activeScene();
  for (Record& r : records_) {
    if (r.alive && BelongsTo(r, leaving)) Release(r);
  }
}

// Killing and releasing.

void TweenSystem::Kill(Record& r, bool complete) {
  if (!r.alive) return;
  if (!complete || TargetGone(r)) {
    Release(r);
    return;
  }
  // A tween still in its delay has no start or delta yet, and Apply needs both.
  if (!r.started) Capture(r);
  const bool endless = r.loops < 0;
  if (!endless) {
    // Sets the state of the last loop, so the jump lands where a full run would. Two Yoyo loops
    // give 1, a backward loop that ends at the start; three Incremental loops end at origin plus
    // three deltas.
    r.completedLoops = std::max(1, r.loops) - 1;
    if (r.loopType == LoopType::Incremental)
      r.from = r.origin + r.delta * static_cast<float>(r.completedLoops);
  }
  Apply(r, 1.0f);
  std::function<void()> callback;
  // A kept tween that has already completed has had its OnComplete, so it isn't called again.
  if (!endless && !r.complete) callback = std::move(r.onComplete);
  Release(r);
  if (callback) callback();
}

void TweenSystem::Restart(Record& r, bool includeDelay) {
  r.elapsed = 0;
  r.completedLoops = 0;
  r.complete = false;
  r.paused = false;
  r.delayLeft = includeDelay ? r.delay : 0;
  // Before the first start there is no captured value to go back to; resetting the counters is
  // enough.
  if (!r.started || TargetGone(r)) return;
  r.from = r.origin;
  // Puts the target back at once, even when the delay is about to run again.
  Apply(r, 0.0f);
}

// Leaves the callbacks and setter in the record, since one of them may be the code now running;
// destroying it here would pull its captures from under it.
void TweenSystem::Release(Record& r) {
  if (!r.alive) return;
  r.alive = false;
  ++r.generation;
  --active_;
  released_.push_back(r.slot);
}

void TweenSystem::FreeReleased() {
  for (std::uint32_t slot : released_) {
    Record& r = records_[slot];
    r.setter = nullptr;
    r.onComplete = nullptr;
    r.onUpdate = nullptr;
    r.owner.reset();
    r.target.reset();
    r.link.reset();
    free_.push_back(slot);
  }
  released_.clear();
}

int TweenSystem::KillByTarget(const Transform& target, bool complete) {
  int killed = 0;
  // Walks by index because OnComplete may append a record, which invalidates deque iterators but
  // not references.
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& r = records_[i];
    if (r.alive && r.target.get() == &target) {
      Kill(r, complete);
      ++killed;
    }
  }
  return killed;
}

int TweenSystem::KillAll(bool complete) {
  int killed = 0;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (!records_[i].alive) continue;
    Kill(records_[i], complete);
    ++killed;
  }
  return killed;
}

// Paused and delayed tweens count; a completed one kept for Restart doesn't.
bool TweenSystem::IsTweening(const Transform& target) const {
  return std::any_of(records_.begin(), records_.end(),
                     [&](const Record& r) { return r.alive && r.target.get() == &target && !r.complete; });
}

}  // namespace platform
