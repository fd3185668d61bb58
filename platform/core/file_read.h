// Reading a whole file the game was given (a script, a WAV file, a configuration) with every call checked:
// only regular files, never more than a stated size, and a read error is an error, not a short file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct FileRead {
  bool ok = false;
  std::string bytes;
  // The file is there and readable, but bigger than was allowed.
  bool tooLarge = false;
  // Why the file could not be read ("is a directory", "is 20971520 bytes, more than the 4194304 allowed",
  // "read failed: Input/output error"); empty when ok.
  std::string error;
};

// Reads `path` whole. Directories, devices, FIFOs and sockets are refused without blocking, and so is a file
// of more than `maxBytes` (its size is in the message).
FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// What `path` is when it exists but is not a regular file ("is a FIFO", "is a directory", ...), found without
// opening it; nothing for a regular file or none at all.
std::optional<std::string> NotARegularFile(const std::filesystem::path& path);

}  // namespace platform
