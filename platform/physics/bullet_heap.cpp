// Size classes of 16 bytes up to 1 KiB, each with a list of freed blocks; bigger blocks go straight to
// malloc. Every block starts with a 16-byte header holding its class (0: not recycled), which also keeps the
// block 16-byte aligned.
#include "platform/physics/bullet_heap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

namespace platform {
namespace {

constexpr std::size_t kHeader = 16;
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 64;

struct FreeBlock {
  FreeBlock* next;
};

struct Heap {
  std::mutex lock;
  std::array<FreeBlock*, kClasses + 1> free{};
  std::atomic<std::uint64_t> taken{0};
};

Heap& TheHeap() {
  // Never destroyed: Bullet objects held by statics may be freed after main returns.
  static Heap* heap = new Heap;
  return *heap;
}

void* Allocate(std::size_t size) {
  Heap& heap = TheHeap();
  const std::size_t kind = (size + kStep - 1) / kStep;
  if (kind >= 1 && kind <= kClasses) {
    {
      std::lock_guard<std::mutex> guard(heap.lock);
      if (FreeBlock* block = heap.free[kind]) {
        heap.free[kind] = block->next;
        // The list's link lay where the header goes.
        *reinterpret_cast<std::size_t*>(block) = kind;
        return reinterpret_cast<std::byte*>(block) + kHeader;
      }
    }
    heap.taken.fetch_add(1, std::memory_order_relaxed);
    auto* raw = static_cast<std::byte*>(std::malloc(kHeader + kind * kStep));
    if (!raw) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(raw) = kind;
    return raw + kHeader;
  }
  heap.taken.fetch_add(1, std::memory_order_relaxed);
  auto* raw = static_cast<std::byte*>(std::malloc(kHeader + size));
  if (!raw) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(raw) = 0;
  return raw + kHeader;
}

void Release(void* pointer) {
  if (!pointer) return;
  std::byte* raw = static_cast<std::byte*>(pointer) - kHeader;
  const std::size_t kind = *reinterpret_cast<std::size_t*>(raw);
  if (kind == 0) {
    std::free(raw);
    return;
  }
  Heap& heap = TheHeap();
  std::lock_guard<std::mutex> guard(heap.lock);
  auto* block = reinterpret_cast<FreeBlock*>(raw);
  block->next = heap.free[kind];
  heap.free[kind] = block;
}

}  // namespace

void UseBulletHeap() {
  static const bool installed = [] {
    btAlignedAllocSetCustom(&Allocate, &Release);
    return true;
  }();
  (void)installed;
}

namespace {

// Before main, too: no block Bullet frees may predate the heap.
const bool installedAtStart = (UseBulletHeap(), true);

}  // namespace

std::uint64_t BulletHeapAllocations() {
  return TheHeap().taken.load(std::memory_order_relaxed);
}

}  // namespace platform
