// Resident memory from /proc, live heap from malloc's statistics.
#include "bench/memory_figures.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace bench {

// Reads both figures independently, so when statm cannot be opened or parsed the resident figure
// stays 0 while the heap is still counted.
MemoryFigures MemoryNow() {
  constexpr double kMiB = 1024.0 * 1024.0;
  MemoryFigures figures;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    long pages = 0, resident = 0;
    // The second field counts pages, not bytes: 2560 pages of 4096 bytes give 10 MiB.
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) == 2)
      figures.residentMiB = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
    std::fclose(statm);
  }
  const struct mallinfo2 heap = mallinfo2();
  // uordblks leaves out blocks malloc maps directly with mmap, so hblkhd adds them.
  figures.heapMiB = static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
  return figures;
}

}  // namespace bench
