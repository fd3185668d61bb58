// Replaces the global operator new/delete with counting wrappers around malloc/free.
#include "tests/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if !defined(__SANITIZE_ADDRESS__) && !defined(__EMSCRIPTEN__)
// Counts calls to operator new in one atomic total that is not reset, so a test compares Count()
// before and after the code it measures. Where this macro is undefined the total stays zero, which
// is why Counted() has to be asked first. Direct malloc calls are not counted.
#define POMPOM_COUNT_ALLOCATIONS 1
#endif

namespace {
// Constant-initialised, so allocations by static constructors are counted too.
std::atomic<std::uint64_t> allocations{0};
}  // namespace

namespace test_allocations {
bool Counted() {
#ifdef POMPOM_COUNT_ALLOCATIONS
  return true;
#else
  return false;
#endif
}
std::uint64_t Count() {
  return allocations.load(std::memory_order_relaxed);
}
}  // namespace test_allocations

#ifdef POMPOM_COUNT_ALLOCATIONS
namespace {
void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for a failure here, so zero bytes become one.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  // The size is rounded up to a multiple of the alignment: 40 bytes at 32 become 64.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
#endif
