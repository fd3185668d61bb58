// Folders the game keeps files in: checks, private creation, and renames that never replace a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace platform::files {

// A data folder holds a player's own files: what the game creates there is for the player's eyes only.
inline constexpr unsigned kPrivateFolderMode = 0700;

bool IsDirectory(const std::filesystem::path& path);
// Makes `path` itself (not its parents), private; true when it exists as a directory afterwards.
bool CreateDirectory(const std::filesystem::path& path);
// Makes `path` and every missing folder above it, each private; folders that exist are left as they are.
// False, with `error` set, when some part cannot be made or is not a folder.
bool CreatePrivateDirectories(const std::filesystem::path& path, std::string& error);
// True when a file can be created in the directory (tried for real, so it holds for root too).
bool IsWritableDirectory(const std::filesystem::path& path);

// Why this user may not replace `file` (its folder, or the file itself, is read-only), or nothing when it
// may. A full disk shows only when writing.
std::optional<std::string> WhyNotWritable(const std::filesystem::path& file);

// Renames `from` to `to` only while `to` does not exist: `error` is file_exists when it does.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::error_code& error);

}  // namespace platform::files
