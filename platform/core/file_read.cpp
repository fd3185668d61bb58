// Checked whole-file reads with POSIX calls, so a device or a FIFO is seen before anything blocks on it.
#include "platform/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

FileRead Failed(std::string why) {
  FileRead result;
  result.error = std::move(why);
  return result;
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISFIFO(mode)) return "is a FIFO";
  if (S_ISSOCK(mode)) return "is a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
  return "is not a regular file";
}

FileRead TooBig(std::size_t size, std::size_t maxBytes) {
  FileRead result =
      Failed("is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed");
  result.tooLarge = true;
  return result;
}

// Closes the descriptor on every path out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Non-blocking, so opening a FIFO with no writer returns at once; the type check follows.
  const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) return Failed(std::string("cannot open: ") + std::strerror(errno));
  struct stat info {};
  if (fstat(file.fd, &info) != 0) return Failed(std::string("cannot stat: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Failed(KindOf(info.st_mode));
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > maxBytes) return TooBig(size, maxBytes);

  FileRead result;
  // Files under /proc report no size and may still hold bytes: read until the end, within the cap.
  result.bytes.resize(size > 0 ? size : 4096);
  std::size_t filled = 0;
  for (;;) {
    if (filled == result.bytes.size()) {
      if (filled > maxBytes) return TooBig(filled, maxBytes);
      result.bytes.resize(std::min(maxBytes + 1, filled * 2));
    }
    const ssize_t n = read(file.fd, result.bytes.data() + filled, result.bytes.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failed(std::string("read failed: ") + std::strerror(errno));
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  if (filled > maxBytes) return TooBig(filled, maxBytes);
  result.bytes.resize(filled);
  result.ok = true;
  return result;
}

std::optional<std::string> NotARegularFile(const std::filesystem::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
  return KindOf(info.st_mode);
}

}  // namespace platform
