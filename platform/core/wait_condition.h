// The condition a coroutine waits on (`co_await WaitUntil{...}`), kept inside its promise: no heap, and no
// destructor to run. GCC 12 destroys the temporaries of a `co_await` operand twice, so a closure that owns
// something (a string, a container, a Ref, a std::function) would be freed twice; such a closure does not
// compile here.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace platform {

// Bytes of captures a wait condition may hold: `this` and a few values.
inline constexpr std::size_t kWaitConditionBytes = 48;

template <class F>
void CheckWaitCondition() {
  static_assert(std::is_invocable_r_v<bool, F&>, "a wait condition takes no argument and returns bool");
  static_assert(std::is_trivially_destructible_v<F>,
                "a wait condition must own nothing: capture `this`, pointers and numbers, and reach strings, "
                "containers, Refs and callbacks through `this`");
  static_assert(
      sizeof(F) <= kWaitConditionBytes,
      "a wait condition holds at most 48 bytes of captures: keep the rest in members and capture `this`");
  static_assert(alignof(F) <= alignof(std::max_align_t), "a wait condition's captures are over-aligned");
}

class StoredWaitCondition {
 public:
  template <class F>
  void Store(const F& condition) {
    CheckWaitCondition<F>();
    // Nothing to destroy in the previous one: every stored condition is trivially destructible.
    ::new (static_cast<void*>(bytes_)) F(condition);
    call_ = [](void* self) -> bool { return (*static_cast<F*>(self))(); };
  }

  bool operator()() { return call_(bytes_); }

 private:
  alignas(std::max_align_t) std::byte bytes_[kWaitConditionBytes];
  bool (*call_)(void*) = [](void*) { return true; };
};

}  // namespace platform
