// Directory checks and atomic writes on the local file system.
#include "platform/core/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace platform::files {
namespace {

// A name beside `path` that no other writer of the same file uses at the same time.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static unsigned counter = 0;
  std::filesystem::path temp = path;
  temp += ".part" + std::to_string(++counter);
  return temp;
}

}  // namespace

bool IsDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool CreateDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directory(path, ec);
  return IsDirectory(path);
}

bool IsWritableDirectory(const std::filesystem::path& path) {
  if (!IsDirectory(path)) return false;
  const std::filesystem::path probe = TemporaryBeside(path / ".write-test");
  std::FILE* f = std::fopen(probe.c_str(), "wb");
  if (!f) return false;
  std::fclose(f);
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  return true;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error) {
  const std::filesystem::path temp = TemporaryBeside(path);
  auto fail = [&](const char* what, int code) {
    if (error) *error = std::string(what) + ": " + std::strerror(code);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  };
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return fail("cannot create the file", errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const int writeErrno = errno;
  // A full disk may only show when the buffered bytes are flushed at close.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) return fail("cannot write the file", written ? errno : writeErrno);
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) return fail("cannot rename the file into place", ec.value());
  return true;
}

}  // namespace platform::files
