// The shuffle's random index.
#include "minigames/memory/memory_deck_shuffle.h"

#include <array>
#include <cstddef>

#include "platform/core/random.h"

namespace memory_deck {

// Draws random bytes until one falls below the largest usable multiple of m: for m = 20 that is
// 240.
int RandomIndex(int m) {
  const int limit = m * (255 / m);
  std::array<std::byte, 1> byte{};
  do {
    platform::SecureRandom::Fill(byte);
  } while (static_cast<int>(byte[0]) >= limit);
  return static_cast<int>(byte[0]) % m;
}

}  // namespace memory_deck
