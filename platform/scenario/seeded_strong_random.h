// A run with a seed repeats exactly: the strong random bytes (the memory game's shuffle) are drawn from the
// seed too, for that run. Play without one keeps the system's.
#pragma once

#include <cstdint>

namespace platform {

// Until the next session resets it, SecureRandom gives a stream that depends on `seed` alone.
void DrawStrongRandomFromSeed(std::uint32_t seed);

}  // namespace platform
