// Coroutines that behaviours run over frames: a function returning `Coroutine` may `co_await` the next frame,
// scaled or real seconds, the next fixed step, a condition, or another coroutine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "platform/core/coroutine_frames.h"
#include "platform/core/wait_condition.h"

namespace platform {

struct CoroutinePromise;

// What a suspended coroutine waits for; the engine turns the request into a due time when it suspends.
enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, FixedStep, Until, While, Child };

struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitForFixedUpdate {};
// `co_await WaitUntil{[this] { return ready; }}`: the closure is checked once a frame; it must own nothing
// (see wait_condition.h).
template <class F>
struct WaitUntil {
  explicit WaitUntil(F f) : condition(f) { CheckWaitCondition<F>(); }
  F condition;
};
template <class F>
struct WaitWhile {
  explicit WaitWhile(F f) : condition(f) { CheckWaitCondition<F>(); }
  F condition;
};

// Names a started coroutine; awaiting it waits until that coroutine has finished.
struct CoroutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const CoroutineHandle&) const = default;
};

// The return object of a coroutine function. Owns the frame until a behaviour starts it.
class [[nodiscard]] Coroutine {
 public:
  using promise_type = CoroutinePromise;
  using Handle = std::coroutine_handle<CoroutinePromise>;

  explicit Coroutine(Handle handle) : handle_(handle) {}
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Coroutine() { Destroy(); }

  // Hands the frame over to the engine's runner.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct CoroutinePromise {
  WaitKind wait = WaitKind::NextFrame;
  float seconds = 0;
  StoredWaitCondition condition;
  CoroutineHandle awaited;
  // A child coroutine awaited directly (`co_await Child()`); the runner starts it and waits for it.
  Coroutine::Handle child;

  static void* operator new(std::size_t size) { return coroutine_frames::Take(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { coroutine_frames::Give(frame, size); }

  Coroutine get_return_object() { return Coroutine(Coroutine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  std::suspend_always await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    return {};
  }
  std::suspend_always await_transform(WaitForSeconds w) {
    wait = WaitKind::ScaledSeconds;
    seconds = w.seconds;
    return {};
  }
  std::suspend_always await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealSeconds;
    seconds = w.seconds;
    return {};
  }
  std::suspend_always await_transform(WaitForFixedUpdate) {
    wait = WaitKind::FixedStep;
    return {};
  }
  template <class F>
  std::suspend_always await_transform(const WaitUntil<F>& w) {
    wait = WaitKind::Until;
    condition.Store(w.condition);
    return {};
  }
  template <class F>
  std::suspend_always await_transform(const WaitWhile<F>& w) {
    wait = WaitKind::While;
    condition.Store(w.condition);
    return {};
  }
  std::suspend_always await_transform(CoroutineHandle h) {
    wait = WaitKind::Child;
    awaited = h;
    return {};
  }
  std::suspend_always await_transform(Coroutine&& c) {
    wait = WaitKind::Child;
    child = c.Release();
    return {};
  }
};

}  // namespace platform
