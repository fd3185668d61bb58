// Counts heap allocations made through the global operator new, and on request Bullet's, for the
// zero-allocation benchmarks.
#pragma once

#include <cstdint>

namespace bench {

// Allocations through operator new since the program started.
std::uint64_t AllocationCount();

// Routes Bullet's allocations through a counter as well, for benchmarks with a physics world.
void CountBulletAllocations();
// AllocationCount() plus Bullet's allocations since CountBulletAllocations().
std::uint64_t AllocationCountWithBullet();

}  // namespace bench
