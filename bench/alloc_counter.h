// Counts heap allocations made through the global operator new (the tests' counter), and on request
// Bullet's, for the zero-allocation benchmarks.
#pragma once

#include <cstdint>

namespace bench {

// Allocations through operator new since the program started.
std::uint64_t AllocationCount();

// Makes sure Bullet allocates through the engine's heap, which counts what it takes from malloc.
void CountBulletAllocations();
// AllocationCount() plus the blocks Bullet's heap has taken from malloc.
std::uint64_t AllocationCountWithBullet();

}  // namespace bench
