// Saving files the game makes (pictures): directory checks and writes that never leave a half-written file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform::files {

bool IsDirectory(const std::filesystem::path& path);
// Makes `path` itself (not its parents); true when it exists as a directory afterwards.
bool CreateDirectory(const std::filesystem::path& path);
// True when a file can be created in the directory (tried for real, so it holds for root too).
bool IsWritableDirectory(const std::filesystem::path& path);

// Writes `bytes` to a temporary name beside `path`, then renames it over `path`. On failure nothing is left
// behind, `error` (when given) says why, and the result is false.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr);

}  // namespace platform::files
