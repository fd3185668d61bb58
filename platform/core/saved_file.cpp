// Atomic, durable saves through exclusive temporary files, and the clearing of stale ones.
#include "platform/core/saved_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

namespace platform::files {
namespace {

constexpr std::string_view kTemporaryTag = ".tmp-";
// mkostemp's six random letters.
constexpr std::size_t kRandomPart = 6;

std::uint64_t writes = 0;
int syncs = 0;

bool Sync(int fd) {
  ++syncs;
  return ::fsync(fd) == 0;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The writer of a temporary "<name>.tmp-<pid>-XXXXXX", or 0 when the name is not one of ours.
pid_t WriterOf(std::string_view name) {
  const std::size_t tag = name.rfind(kTemporaryTag);
  if (tag == std::string_view::npos || tag == 0) return 0;
  const std::string_view rest = name.substr(tag + kTemporaryTag.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || rest.size() - dash - 1 != kRandomPart) return 0;
  const std::string_view pid = rest.substr(0, dash);
  if (!AllDigits(pid) || pid.size() > 9) return 0;
  return static_cast<pid_t>(std::strtol(std::string(pid).c_str(), nullptr, 10));
}

// The temporaries of earlier versions, which did not say who wrote them: a save's "<name>.bin.tmp" or
// "<name>.xml.tmp", a picture's "<name>.part<N>".
bool IsEarlierTemporary(std::string_view name) {
  if (name.ends_with(".bin.tmp") || name.ends_with(".xml.tmp")) return true;
  const std::size_t part = name.rfind(".part");
  return part != std::string_view::npos && part > 0 && AllDigits(name.substr(part + 5));
}

bool IsRunning(pid_t pid) {
  // EPERM: it runs, as another user.
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}

std::string Why(const char* what, const std::filesystem::path& path, int code) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(code);
}

}  // namespace

int CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temp,
                          std::string& error) {
  std::string name = path.string() + std::string(kTemporaryTag) + std::to_string(::getpid()) + "-XXXXXX";
  // O_CREAT | O_EXCL on a fresh random name, mode 0600: a planted file or link is never opened.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    error = Why("cannot create a temporary file for", path, errno);
    return -1;
  }
  temp = name;
  return fd;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error) {
  std::filesystem::path temp;
  std::string why;
  const int fd = CreateTemporaryBeside(path, temp, why);
  if (fd < 0) {
    if (error) *error = why;
    return false;
  }
  int failure = 0;
  for (std::size_t done = 0; done < bytes.size() && failure == 0;) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing and reports nothing is a full disk.
    if (n <= 0) failure = n < 0 ? errno : ENOSPC;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (failure == 0 && !Sync(fd)) failure = errno;
  // A full disk may show only here, when the last blocks are written out.
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && ::rename(temp.c_str(), path.c_str()) != 0) failure = errno;
  if (failure != 0) {
    if (error) *error = Why("cannot write", path, failure);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lasts only once the folder is synced.
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  if (const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
    Sync(dirFd);
    ::close(dirFd);
  }
  ++writes;
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& dir) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const pid_t writer = WriterOf(name);
    const bool stale = writer > 0 ? !IsRunning(writer) : IsEarlierTemporary(name);
    // unlink, never a recursive remove: a folder of that name is not ours, and a link goes, not its target.
    if (stale) ::unlink(it->path().c_str());
  }
}

std::uint64_t WritesCommitted() {
  return writes;
}

int SyncCount() {
  return syncs;
}

}  // namespace platform::files
