// xorshift128 for the game's seeded draws; getentropy() for strong bytes (the desktop's C library and the
// browser's crypto both provide it).
#include "platform/core/random.h"

#include <unistd.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/reset_registry.h"

namespace platform {
namespace {

struct XorShift128 {
  std::uint32_t x, y, z, w;
  void Seed(std::uint32_t seed) {
    // The usual initialisation: each word from the previous by a multiplicative step.
    x = seed;
    y = x * 1812433253u + 1;
    z = y * 1812433253u + 1;
    w = z * 1812433253u + 1;
  }
  std::uint32_t Next() {
    std::uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
  }
};

XorShift128& Generator() {
  static XorShift128 g = [] {
    XorShift128 s{};
    s.Seed(1);
    return s;
  }();
  return g;
}

SecureRandom::Source& CustomSource() {
  static SecureRandom::Source source;
  return source;
}

const ResetHook kResetRandom([] {
  Generator().Seed(1);
  CustomSource() = nullptr;
});

}  // namespace

void Random::InitState(std::uint32_t seed) {
  Generator().Seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Generator().Next() % span));
}

float Random::value() {
  // 24 bits of the draw over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(Generator().Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

void SecureRandom::Fill(std::span<std::byte> out) {
  if (CustomSource()) {
    CustomSource()(out);
    return;
  }
  // getentropy gives at most 256 bytes a call.
  constexpr std::size_t kMaxChunk = 256;
  for (std::size_t done = 0; done < out.size();) {
    const std::size_t chunk = std::min(kMaxChunk, out.size() - done);
    if (getentropy(out.data() + done, chunk) != 0) {
      Log::Error("SecureRandom: the operating system gave no random bytes");
      return;
    }
    done += chunk;
  }
}

void SecureRandom::SetSource(Source source) {
  CustomSource() = std::move(source);
}

}  // namespace platform
