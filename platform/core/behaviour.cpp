// Behaviour's enabled flag and its scheduling calls, which the engine carries out.
#include "platform/core/behaviour.h"

#include "platform/core/engine.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  engine().RefreshActiveAndEnabled(*this);
}

void Behaviour::Invoke(std::string_view name, float delay) {
  engine().AddInvoke(*this, name, delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view name, float time, float repeatRate) {
  if (repeatRate <= 0) {
    Log::Error("InvokeRepeating " + std::string(name) + ": the repeat rate must be above 0");
    return;
  }
  engine().AddInvoke(*this, name, time, repeatRate);
}

void Behaviour::CancelInvoke() {
  engine().CancelInvokes(*this, {}, true);
}
void Behaviour::CancelInvoke(std::string_view name) {
  engine().CancelInvokes(*this, name, false);
}
bool Behaviour::IsInvoking() const {
  return engine().HasInvoke(*this, {}, true);
}
bool Behaviour::IsInvoking(std::string_view name) const {
  return engine().HasInvoke(*this, name, false);
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine coroutine) {
  return engine().StartCoroutine(*this, coroutine.Release(), {});
}

CoroutineHandle Behaviour::StartCoroutine(std::string_view name, MessageArg arg) {
  const OperationTable* table = Operations();
  const Operation* op = table ? table->Find(name) : nullptr;
  if (!op) {
    Log::Error("StartCoroutine: no coroutine '" + std::string(name) + "' on " + gameObject().name);
    return {};
  }
  std::uint64_t before = engine().nextCoroutineId_;
  op->call(*this, arg, op->name);
  // The operation started at most one coroutine; hand back its id when it did.
  return engine().nextCoroutineId_ != before ? CoroutineHandle{before} : CoroutineHandle{};
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
  engine().StopCoroutine(*this, handle);
}
void Behaviour::StopCoroutine(std::string_view name) {
  engine().StopCoroutines(*this, name, false);
}
void Behaviour::StopAllCoroutines() {
  engine().StopCoroutines(*this, {}, true);
}

namespace detail {

void StartCoroutineFromOperation(Behaviour& self, Coroutine coroutine, std::string_view name) {
  self.engine().StartCoroutine(self, coroutine.Release(), name);
}

}  // namespace detail

void CoroutinePromise::unhandled_exception() {
  Log::Error("A coroutine ended with an exception");
}

}  // namespace platform
