// The tween handle: options and controls, forwarded to the tween's record while it exists.
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/tween/tween_system.h"

namespace platform {

// Looks up the tween's record afresh on each call and reads or changes it in place, so a handle
// never keeps a pointer to a record. The lookup fails when the handle is empty, when the system
// has gone, or when the slot's generation has moved on. Setters then change nothing but still
// return the handle, so a chain of options carries on. Kill and Restart pass the record to the
// system, which owns those steps.
TweenSystem::Record* TweenSystem::RecordOf(const Tween& tween) {
  TweenSystem* system = tween.system();
  return system ? system->Get(tween.slot_, tween.generation_) : nullptr;
}

bool Tween::IsActive() const {
  return TweenSystem::RecordOf(*this) != nullptr;
}

bool Tween::IsPlaying() const {
  const auto* r = TweenSystem::RecordOf(*this);
  return r && !r->paused && !r->complete;
}

bool Tween::IsComplete() const {
  const auto* r = TweenSystem::RecordOf(*this);
  return r && r->complete;
}

float Tween::Elapsed() const {
  const auto* r = TweenSystem::RecordOf(*this);
  return r ? r->elapsed : 0;
}

int Tween::CompletedLoops() const {
  const auto* r = TweenSystem::RecordOf(*this);
  return r ? r->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = TweenSystem::RecordOf(*this)) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* r = TweenSystem::RecordOf(*this)) {
    r->delay = std::max(0.0f, seconds);
    // Before the start a new delay replaces what is left of the old one; after it, the stored
    // delay only matters to Restart.
    if (!r->started) r->delayLeft = r->delay;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* r = TweenSystem::RecordOf(*this)) {
    // Any negative count becomes -1 and 0 becomes 1, so -5 is endless and 0 plays once.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  // Read in Capture, which runs once, so a change after the tween has started has no effect, even
  // through Restart.
  if (auto* r = TweenSystem::RecordOf(*this)) r->relative = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto* r = TweenSystem::RecordOf(*this)) r->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (auto* r = TweenSystem::RecordOf(*this)) r->ignoreTimeScale = ignore;
  return *this;
}

Tween& Tween::SetLink(Object& owner) {
  if (auto* r = TweenSystem::RecordOf(*this)) {
    r->link = Ref<Object>(&owner);
    // Tells a link whose owner was destroyed from a tween that never had one.
    r->hasLink = true;
  }
  return *this;
}

Tween& Tween::SetOrientToPath(bool orient) {
  if (auto* r = TweenSystem::RecordOf(*this)) r->orientToPath = orient;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* r = TweenSystem::RecordOf(*this)) {
    r->onComplete = std::move(callback);
    ++r->callbackSets;
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto* r = TweenSystem::RecordOf(*this)) {
    r->onUpdate = std::move(callback);
    ++r->callbackSets;
  }
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto* r = TweenSystem::RecordOf(*this)) system()->Kill(*r, complete);
}

void Tween::Pause() {
  if (auto* r = TweenSystem::RecordOf(*this)) r->paused = true;
}

void Tween::Play() {
  // A completed tween stays at its end, since Step skips it until Restart clears the complete
  // flag.
  if (auto* r = TweenSystem::RecordOf(*this)) r->paused = false;
}

void Tween::Restart(bool includeDelay) {
  if (auto* r = TweenSystem::RecordOf(*this)) system()->Restart(*r, includeDelay);
}

}  // namespace platform
