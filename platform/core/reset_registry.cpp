// Holds the resets of process-wide values.
#include "platform/core/reset_registry.h"

#include <vector>

namespace platform {
namespace {

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void ResetRegistry::Register(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void ResetRegistry::ResetAll() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace platform
