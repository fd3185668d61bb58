// Hashes of parameter, state and tag names, so that animators compare names without allocating.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// 32-bit FNV-1a of the name's bytes, as an int (the type animator ids are passed around as).
constexpr int HashName(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace platform
