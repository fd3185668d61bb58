// memory_deck: the list shuffle the memory game deals with. Unbiased Fisher-Yates over strong random bytes,
// for lists of fewer than 256 items.
#pragma once

#include <utility>
#include <vector>

namespace memory_deck {

// A uniformly random index in [0, m), 1 <= m < 256, by rejection of the bytes that would bias it.
int RandomIndex(int m);

template <class T>
void Shuffle(std::vector<T>& list) {
  for (int m = static_cast<int>(list.size()); m > 1;) {
    const int k = RandomIndex(m);
    --m;
    std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(m)]);
  }
}

}  // namespace memory_deck
