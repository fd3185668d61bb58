// The process's memory as the long-play benchmarks report it.
#pragma once

namespace bench {

struct MemoryFigures {
  // Resident set, as the system counts it.
  double residentMiB = 0;
  // Heap blocks in use (malloc's own count, so the GL driver's and Bullet's are in it too).
  double heapMiB = 0;
};

MemoryFigures MemoryNow();

}  // namespace bench
