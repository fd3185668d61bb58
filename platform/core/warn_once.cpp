// The set of faults already reported, kept as hashes so that checking a repeat allocates nothing.
#include "platform/core/warn_once.h"

#include <cstddef>
#include <functional>
#include <unordered_set>

#include "platform/core/reset_registry.h"

namespace platform {
namespace {

std::unordered_set<std::size_t>& Reported() {
  static std::unordered_set<std::size_t> reported;
  return reported;
}

const ResetHook resetReported([] { Reported().clear(); });

}  // namespace

bool FirstReport(std::string_view what, std::string_view name, int kind) {
  const std::hash<std::string_view> hash;
  std::size_t key = hash(what);
  key ^= hash(name) + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
  key ^= static_cast<std::size_t>(kind) + 0x9e3779b97f4a7c15ULL + (key << 6) + (key >> 2);
  return Reported().insert(key).second;
}

}  // namespace platform
