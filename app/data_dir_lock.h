// One window per data folder: two games playing on one settings store would each overwrite what the other
// saved. The lock is the folder itself (flock on it), so a read-only folder can be locked too, and the
// system drops it when the game ends in any way.
#pragma once

#include <filesystem>
#include <string>

namespace app {

class DataDirLock {
 public:
  DataDirLock() = default;
  ~DataDirLock();
  DataDirLock(DataDirLock&& other) noexcept;
  DataDirLock& operator=(DataDirLock&& other) noexcept;

  enum class Result { Locked, HeldElsewhere, Failed };
  // Takes the lock on `dir`. Failed (with `error` set) when the folder cannot be opened: the game then plays
  // without the lock rather than not at all.
  Result Take(const std::filesystem::path& dir, std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace app
