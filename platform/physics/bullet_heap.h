// Bullet's heap: the small blocks Bullet frees (broadphase tree nodes, pair and manifold storage) are kept
// for its next allocations of that size, so a world whose objects come and go (pooled lanes re-activating
// their colliders) stops calling malloc once it has seen its busiest moment.
#pragma once

#include <cstdint>

namespace platform {

// Routes Bullet's allocations through the recycling heap; the physics world does it before it builds any
// Bullet object. Calling it again does nothing.
void UseBulletHeap();
// Blocks the heap has taken from malloc for Bullet since the process started (recycled ones not counted).
std::uint64_t BulletHeapAllocations();

}  // namespace platform
