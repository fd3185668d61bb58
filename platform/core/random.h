// Seeded game randomness (process-wide, reseeded by the harness) and the OS's strong random bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace platform {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // An int in [min, max); `min` when max <= min.
  static int Range(int min, int max);
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float value();
};

// Strong random bytes for anything that must not be guessable; tests may replace the source.
class SecureRandom {
 public:
  using Source = std::function<void(std::span<std::byte>)>;
  static void Fill(std::span<std::byte> out);
  // An empty source restores the operating system's.
  static void SetSource(Source source);
};

}  // namespace platform
