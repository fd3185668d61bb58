// Bullet's heap: a freed small block serves the next allocation of its size without malloc; big blocks go
// back to malloc; blocks keep Bullet's alignment.
#include "platform/physics/bullet_heap.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace platform {
namespace {

TEST(BulletHeap, AFreedSmallBlockServesTheNextOfItsSizeBigOnesGoBackToMalloc) {
  UseBulletHeap();
  void* node = btAlignedAlloc(48, 16);
  ASSERT_TRUE(node);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(node) % 16, 0u);
  btAlignedFree(node);
  const std::uint64_t before = BulletHeapAllocations();
  void* again = btAlignedAlloc(48, 16);
  EXPECT_EQ(again, node) << "the block just freed comes back";
  EXPECT_EQ(BulletHeapAllocations(), before);
  for (int i = 0; i < 2; ++i) {
    void* big = btAlignedAlloc(1 << 16, 16);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(big) % 16, 0u);
    btAlignedFree(big);
  }
  EXPECT_EQ(BulletHeapAllocations(), before + 2) << "big blocks are not kept";
  btAlignedFree(again);
}

}  // namespace
}  // namespace platform
