// Folder checks, private folders and no-replace renames on the local file system.
#include "platform/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/saved_file.h"

namespace platform::files {

bool IsDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool CreateDirectory(const std::filesystem::path& path) {
  ::mkdir(path.c_str(), kPrivateFolderMode);
  return IsDirectory(path);
}

bool CreatePrivateDirectories(const std::filesystem::path& path, std::string& error) {
  // Top down, so each folder made is private rather than what the umask gives.
  std::filesystem::path made;
  for (const std::filesystem::path& part : path) {
    made /= part;
    if (IsDirectory(made) || ::mkdir(made.c_str(), kPrivateFolderMode) == 0) continue;
    const int why = errno;
    // Made by another process in between.
    if (why == EEXIST && IsDirectory(made)) continue;
    error = why == EEXIST ? "'" + made.string() + "' is not a folder"
                          : "cannot make '" + made.string() +
                                "': " + std::error_code(why, std::generic_category()).message();
    return false;
  }
  return true;
}

bool IsWritableDirectory(const std::filesystem::path& path) {
  if (!IsDirectory(path)) return false;
  std::filesystem::path probe;
  std::string ignored;
  const int fd = CreateTemporaryBeside(path / ".write-test", probe, ignored);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::optional<std::string> WhyNotWritable(const std::filesystem::path& file) {
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  // By the effective user, the one the writes will be checked against.
  if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return std::string("the folder is read-only (") + std::strerror(errno) + ")";
  if (::faccessat(AT_FDCWD, file.c_str(), F_OK, AT_EACCESS) == 0 &&
      ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
    return "'" + file.string() + "' is read-only (" + std::strerror(errno) + ")";
  return std::nullopt;
}

bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::error_code& error) {
  error.clear();
#ifdef __linux__
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) {
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  // This file system cannot refuse to replace: check first instead.
#endif
  struct stat existing {};
  if (::lstat(to.c_str(), &existing) == 0) {
    error = std::make_error_code(std::errc::file_exists);
    return false;
  }
  std::filesystem::rename(from, to, error);
  return !error;
}

}  // namespace platform::files
