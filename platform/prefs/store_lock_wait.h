// How the settings store waits for another process that holds the lock on it: as long as the store's files
// keep changing (its writers are getting on, however slowly a loaded machine runs them), and for at most
// kStall while nothing changes (a holder that does nothing, such as another program's open transaction).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace platform::prefs_detail {

class StoreLockWait {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kStall{2000};

  explicit StoreLockWait(const std::filesystem::path& dbFile);

  // SQLite's busy handler (`self` is a StoreLockWait): sleeps a moment, then non-zero to try again.
  static int Handler(void* self, int attempt);
  // Whether to try again at `now`, `attempt` times into this wait (0 starts a new one).
  bool WorthWaiting(int attempt, Clock::time_point now);

 private:
  // What a change to the store leaves on its files.
  struct Stamp {
    off_t size = -1;
    std::timespec modified{};
    bool operator==(const Stamp& other) const;
  };
  static Stamp StampOf(const std::filesystem::path& file);

  std::filesystem::path db_;
  std::filesystem::path log_;
  Stamp dbSeen_;
  Stamp logSeen_;
  Clock::time_point lastChange_{};
};

}  // namespace platform::prefs_detail
