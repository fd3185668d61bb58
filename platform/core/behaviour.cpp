// Behaviour's enabled flag and its scheduling calls, which the engine carries out.
#include "platform/core/behaviour.h"

#include "platform/core/engine.h"

namespace platform {

// Forwards a behaviour's enabling, timed calls and coroutines to the engine's lifecycle and
// scheduler, passing itself as the owner. Only the enabled flag is kept here, and the lifecycle is
// told just when it changes. Coroutines started by name run through the operation table, whose
// entries can come back in through StartCoroutineFromOperation.
void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  engine().lifecycle_.RefreshActiveAndEnabled(*this);
}

void Behaviour::Invoke(std::string_view name, float delay) {
  // The interval of -1 marks a single call; InvokeRepeating refuses rates of 0 or less.
  engine().scheduler_.AddInvoke(*this, name, delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view name, float time, float repeatRate) {
  if (repeatRate <= 0) {
    Log::Error("InvokeRepeating " + std::string(name) + ": the repeat rate must be above 0");
    return;
  }
  engine().scheduler_.AddInvoke(*this, name, time, repeatRate);
}

void Behaviour::CancelInvoke() {
  // The last argument selects everything, so the empty name is not used as a filter.
  engine().scheduler_.CancelInvokes(*this, {}, true);
}
void Behaviour::CancelInvoke(std::string_view name) {
  engine().scheduler_.CancelInvokes(*this, name, false);
}
bool Behaviour::IsInvoking() const {
  return engine().scheduler_.HasInvoke(*this, {}, true);
}
bool Behaviour::IsInvoking(std::string_view name) const {
  return engine().scheduler_.HasInvoke(*this, name, false);
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine coroutine) {
  return engine().scheduler_.StartCoroutine(*this, coroutine.Release(), {});
}

CoroutineHandle Behaviour::StartCoroutine(std::string_view name, MessageArg arg) {
  const OperationTable* table = Operations();
  const Operation* op = table ? table->Find(name) : nullptr;
  if (!op) {
    Log::Error("StartCoroutine: no coroutine '" + std::string(name) + "' on " + gameObject().name);
    return {};
  }
  // Read before the call, because the next id is the one the operation's coroutine will get: 7
  // before and 8 after gives handle 7, while 7 both times means none started.
  std::uint64_t before = engine().scheduler_.nextCoroutineId();
  op->call(*this, arg, op->name);
  // The operation started at most one coroutine; hand back its id when it did.
  return engine().scheduler_.nextCoroutineId() != before ? CoroutineHandle{before} : CoroutineHandle{};
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
  engine().scheduler_.StopCoroutine(*this, handle);
}
void Behaviour::StopCoroutine(std::string_view name) {
  engine().scheduler_.StopCoroutines(*this, name, false);
}
void Behaviour::StopAllCoroutines() {
  engine().scheduler_.StopCoroutines(*this, {}, true);
}

namespace detail {

// Passes the operation's name along, which StartCoroutine with a ready coroutine leaves empty.
void StartCoroutineFromOperation(Behaviour& self, Coroutine coroutine, std::string_view name) {
  self.engine().scheduler_.StartCoroutine(self, coroutine.Release(), name);
}

}  // namespace detail

// Returning normally ends the coroutine here instead of letting the exception reach whoever
// resumed it.
void CoroutinePromise::unhandled_exception() {
  Log::Error("A coroutine ended with an exception");
}

}  // namespace platform
