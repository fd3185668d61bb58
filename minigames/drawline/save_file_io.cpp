// Durable, atomic file writes and bounded reads for the save file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "minigames/drawline/save_file.h"

namespace GameDrawLine::save_file {

namespace {

// Replaces the save through a temporary file and reads it back under a size limit. WriteAtomic
// writes, syncs and closes the temporary file before renaming it, so a partly written file does
// not take the save's name. The counter includes fsync calls that fail, since Sync raises it
// before calling.
int syncs = 0;

bool Sync(int fd) {
  ++syncs;
  return ::fsync(fd) == 0;
}

}  // namespace

int SyncCount() {
  return syncs;
}

bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::string("cannot create ") + temp.string() + ": " + std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  // One write may take fewer bytes than asked, so the loop goes on from done. An interrupted call
  // is retried; another failure leaves done short, which the test after the loop catches.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const bool written = done == bytes.size() && Sync(fd);
  // Kept because close may overwrite errno before the message is built.
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    error = std::string("cannot write ") + path.string() + ": " + std::strerror(written ? errno : writeErrno);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself is durable only once the directory is synced.
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    Sync(dirFd);
    ::close(dirFd);
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path, std::string& error) {
  error.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // The size is tested before the buffer is allocated.
  if (ec || size > kMaxFileBytes) {
    error = ec ? "cannot read its size" : "file too large";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // A read that ends early fails the stream, so a file that shrank since it was measured is
  // reported rather than returned with a zero-filled tail.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read it";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace GameDrawLine::save_file
