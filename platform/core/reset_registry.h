// Process-wide values register a reset here so a test harness can start "a new process".
#pragma once

#include <functional>

namespace platform {

class ResetRegistry {
 public:
  static void Register(std::function<void()> reset);
  // Runs every registered reset, in registration order.
  static void ResetAll();
};

// Registers `reset` at static-initialisation time: `const ResetHook hook([]{ ... });`.
struct ResetHook {
  explicit ResetHook(std::function<void()> reset) { ResetRegistry::Register(std::move(reset)); }
};

}  // namespace platform
