// Counts heap allocations made through the global operator new, for the zero-allocation benchmarks.
#pragma once

#include <cstdint>

namespace bench {

// Allocations since the program started.
std::uint64_t AllocationCount();

}  // namespace bench
