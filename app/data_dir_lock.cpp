// The data folder's lock.
#include "app/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace app {

// Owns a descriptor whose flock is the lock, with -1 for none; closing it gives the lock up. Take
// locks a new descriptor before it closes the old one, so a failed call leaves an earlier lock in
// place.
DataDirLock::~DataDirLock() {
  if (fd_ >= 0) close(fd_);
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// A lock held before the move goes to `other` and is released with it.
DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
  std::swap(fd_, other.fd_);
  return *this;
}

DataDirLock::Result DataDirLock::Take(const std::filesystem::path& dir, std::string& error) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return Result::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept first, because close may overwrite errno.
    const int why = errno;
    close(fd);
    if (why == EWOULDBLOCK) return Result::HeldElsewhere;
    error = std::strerror(why);
    return Result::Failed;
  }
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  return Result::Locked;
}

}  // namespace app
