// Waiting for the settings store's lock while its files show that someone is writing.
#include "platform/prefs/store_lock_wait.h"

#include <sys/stat.h>

#include <thread>

namespace platform::prefs_detail {

StoreLockWait::StoreLockWait(const std::filesystem::path& dbFile)
    : db_(dbFile), log_(dbFile.string() + "-wal") {}

bool StoreLockWait::Stamp::operator==(const Stamp& other) const {
  return size == other.size && modified.tv_sec == other.modified.tv_sec &&
         modified.tv_nsec == other.modified.tv_nsec;
}

StoreLockWait::Stamp StoreLockWait::StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  return {info.st_size, info.st_mtim};
}

bool StoreLockWait::WorthWaiting(int attempt, Clock::time_point now) {
  // Every commit appends to the write-ahead log, and a checkpoint writes the database: either is progress.
  const Stamp db = StampOf(db_);
  const Stamp log = StampOf(log_);
  if (attempt == 0 || !(db == dbSeen_) || !(log == logSeen_)) {
    dbSeen_ = db;
    logSeen_ = log;
    lastChange_ = now;
  }
  return now - lastChange_ < kStall;
}

int StoreLockWait::Handler(void* self, int attempt) {
  auto& wait = *static_cast<StoreLockWait*>(self);
  if (!wait.WorthWaiting(attempt, Clock::now())) return 0;
  // Short naps: a lock passed quickly from writer to writer is still caught between two of them.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 1;
}

}  // namespace platform::prefs_detail
