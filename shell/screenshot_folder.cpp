// Choosing the save directory of pictures, and safe file names.
#include "shell/screenshot_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
#include "platform/core/saved_file.h"

namespace {

// Picks the directory pictures are written to and makes names that fit in it. SaveDirectory walks
// the candidates once, creating a missing one where it can, and caches the first that takes files;
// later calls return the cached answer until Reset, registered here as a reset hook, clears it.
// UnusedFileName and SafeFileName hold no state and can be called in any order.
const platform::ResetHook kReset([] { ScreenshotFolder::Reset(); });

constexpr const char* kPictureFolder = "Pompom";

// A usable candidate: its parent exists, it exists or could be made, and it takes files.
bool Usable(const std::string& candidate) {
  const std::filesystem::path path(candidate);
  // Just the last level may be created: without an existing ~/Pictures, the candidate
  // ~/Pictures/Pompom is turned down rather than built from scratch.
  if (!platform::files::IsDirectory(path.parent_path())) return false;
  if (!platform::files::IsDirectory(path)) {
    platform::Log::Info("creating directory: " + candidate);
    // The result is not looked at, because a failed creation also fails the writability test
    // below.
    platform::files::CreateDirectory(path);
  }
  if (platform::files::IsWritableDirectory(path)) return true;
  platform::Log::Warning("persistent data path not writable: " + candidate);
  return false;
}

std::string DataFilesDirectory(std::string_view persistentDataPath) {
  if (persistentDataPath.empty()) return {};
  return (std::filesystem::path(persistentDataPath) / "files").string();
}

std::string PicturesDirectory() {
  // A variable that is set but empty counts as not set, which would otherwise give a relative
  // path.
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
    return (std::filesystem::path(pictures) / kPictureFolder).string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (std::filesystem::path(home) / "Pictures" / kPictureFolder).string();
  return {};
}

}  // namespace

std::vector<std::string> ScreenshotFolder::CandidateDirectories(std::string_view persistentDataPath) {
  std::vector<std::string> list;
  // Order is preference: the data folder wins over the pictures folder. The loop variable is a
  // copy, since initializer-list elements are const and could not be moved from.
  for (std::string candidate : {DataFilesDirectory(persistentDataPath), PicturesDirectory()}) {
    if (!candidate.empty()) list.push_back(std::move(candidate));
  }
  return list;
}

std::string ScreenshotFolder::InWords(std::string_view directory, std::string_view persistentDataPath) {
  // Compares text, not file identity, so the directory must be spelled as CandidateDirectories
  // builds it; anything else is described by its last component.
  if (!directory.empty() && directory == DataFilesDirectory(persistentDataPath))
    return "the game's data folder (files)";
  if (!directory.empty() && directory == PicturesDirectory())
    return std::string("your Pictures folder (") + kPictureFolder + ")";
  return "the folder " + std::filesystem::path(directory).filename().string();
}

std::string UnusedFileName(std::string_view directory, std::string_view name) {
  const std::filesystem::path file(name);
  const std::string stem = file.stem().string(), extension = file.extension().string();
  std::string candidate(name);
  std::error_code ec;
  // With "shot.png" and "shot_2.png" present the result is "shot_3.png". An error from exists
  // counts as not present and ends the loop. The name is merely found free, not reserved.
  for (int n = 2; std::filesystem::exists(std::filesystem::path(directory) / candidate, ec); ++n)
    candidate = stem + "_" + std::to_string(n) + extension;
  return candidate;
}

const std::string& ScreenshotFolder::SaveDirectory(std::string_view persistentDataPath) {
  if (checked_) return chosen_;
  // Set before the search, so a search that finds nothing is not repeated either, and a different
  // persistentDataPath on a later call has no effect.
  checked_ = true;
  candidates_ = CandidateDirectories(persistentDataPath);
  for (const std::string& candidate : candidates_) {
    if (Usable(candidate)) {
      chosen_ = candidate;
      // Pictures whose saves were killed in an earlier run left their temporaries here.
      platform::files::RemoveStaleTemporaries(chosen_);
      break;
    }
  }
  return chosen_;
}

void ScreenshotFolder::Reset() {
  checked_ = false;
  candidates_.clear();
  chosen_.clear();
}

std::string SafeFileName(std::string_view name) {
  if (name == "." || name == "..") return "_";
  std::string safe(name);
  for (char& c : safe) {
    // Plain char may be signed, and then the bytes of non-ASCII UTF-8 letters would be negative
    // and fall under the 0x20 test; as unsigned values they pass through unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) c = '_';
  }
  return safe;
}
