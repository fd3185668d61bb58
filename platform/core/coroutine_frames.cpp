// Size classes of 64 bytes up to 4 KiB, each a list of given-back frames; bigger frames go straight to the
// heap. Given-back frames are poisoned for AddressSanitizer (all but their link), so a use after the end
// still reports.
#include "platform/core/coroutine_frames.h"

#include <array>
#include <atomic>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define POMPOM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POMPOM_ASAN 1
#endif
#endif
#ifdef POMPOM_ASAN
#include <sanitizer/asan_interface.h>
#define POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POISON(p, n) ((void)(p), (void)(n))
#define UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform::coroutine_frames {
namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 64;
constexpr std::align_val_t kAlign{16};

struct FreeFrame {
  FreeFrame* next;
};

struct Pool {
  std::mutex lock;  // engines in other threads (tests, tools) share it
  std::array<FreeFrame*, kClasses + 1> free{};
  std::atomic<std::uint64_t> heapTakes{0};
};

Pool& ThePool() {
  // Never destroyed: a frame may be given back while statics are torn down.
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t ClassOf(std::size_t size) {
  return (size + kStep - 1) / kStep;
}

}  // namespace

void* Take(std::size_t size) {
  Pool& pool = ThePool();
  const std::size_t kind = ClassOf(size);
  if (kind <= kClasses) {
    std::lock_guard<std::mutex> guard(pool.lock);
    if (FreeFrame* frame = pool.free[kind]) {
      UNPOISON(frame + 1, kind * kStep - sizeof(FreeFrame));
      pool.free[kind] = frame->next;
      return frame;
    }
  }
  pool.heapTakes.fetch_add(1, std::memory_order_relaxed);
  return ::operator new(kind <= kClasses ? kind * kStep : size, kAlign);
}

void Give(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  const std::size_t kind = ClassOf(size);
  if (kind > kClasses) {
    ::operator delete(frame, kAlign);
    return;
  }
  Pool& pool = ThePool();
  std::lock_guard<std::mutex> guard(pool.lock);
  auto* free = static_cast<FreeFrame*>(frame);
  free->next = pool.free[kind];
  pool.free[kind] = free;
  // The link stays readable, so that the leak checker follows the list.
  POISON(free + 1, kind * kStep - sizeof(FreeFrame));
}

std::uint64_t HeapTakes() {
  return ThePool().heapTakes.load(std::memory_order_relaxed);
}

}  // namespace platform::coroutine_frames
