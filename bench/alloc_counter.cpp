// The tests' counting operator new, and Bullet's heap beside it.
#include "bench/alloc_counter.h"

#include "platform/physics/bullet_heap.h"
#include "tests/allocation_count.h"

namespace bench {
std::uint64_t AllocationCount() {
  return test_allocations::Count();
}

void CountBulletAllocations() {
  platform::UseBulletHeap();
}

std::uint64_t AllocationCountWithBullet() {
  return AllocationCount() + platform::BulletHeapAllocations();
}
}  // namespace bench
