// The seeded stream behind SecureRandom in a seeded run: splitmix64, apart from the game's own generator.
#include "platform/scenario/seeded_strong_random.h"

#include <memory>
#include <span>

#include "platform/core/random.h"

namespace platform {

void DrawStrongRandomFromSeed(std::uint32_t seed) {
  auto state = std::make_shared<std::uint64_t>(0x9E3779B97F4A7C15ull ^ seed);
  SecureRandom::SetSource([state](std::span<std::byte> out) {
    for (std::byte& b : out) {
      std::uint64_t z = (*state += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      b = static_cast<std::byte>((z ^ (z >> 31)) >> 56);
    }
  });
}

}  // namespace platform
