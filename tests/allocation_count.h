// Heap allocations through operator new, counted for the tests that keep steady play allocation-free. Under
// AddressSanitizer and in the browser build the allocator stays the platform's own and nothing is counted.
#pragma once

#include <cstdint>

namespace test_allocations {

// False where allocations are not counted (the test then skips).
bool Counted();
// Allocations through operator new since the program started.
std::uint64_t Count();

}  // namespace test_allocations
