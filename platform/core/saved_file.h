// The one way a saved file (the puzzle's progress, a picture) reaches the disk: its bytes go to a fresh
// temporary file beside it, are synced, and the temporary is renamed over it, so a killed process leaves the
// old file or the new one. Temporaries are created exclusively (never through a planted link) and private to
// the player, and those a killed writer left behind are cleared at start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform::files {

// Every file the game saves is the player's alone.
inline constexpr unsigned kPrivateFileMode = 0600;

// Writes `bytes` over `path` as above, then syncs the folder so the rename lasts. On failure nothing is left
// behind, `error` (when given) says why, and the result is false.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                     std::string* error = nullptr);

// Creates a new empty private file "<path>.tmp-<pid>-XXXXXX" and returns its descriptor (the caller closes
// it), its name in `temp`; -1 with `error` set when none can be made.
int CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temp, std::string& error);

// Removes from `dir` the temporary files of writers that are gone: ours whose process no longer runs, and
// those earlier versions left ("<save>.bin.tmp", "<save>.xml.tmp", "<picture>.part<N>"). Nothing else is
// touched.
void RemoveStaleTemporaries(const std::filesystem::path& dir);

// Files this process has written into place so far: a host that copies the data folder elsewhere after each
// change (the browser's storage) watches it.
std::uint64_t WritesCommitted();
// fsync calls made by WriteFileAtomic in this process (the save benchmark reports them).
int SyncCount();

}  // namespace platform::files
