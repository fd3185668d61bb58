// ScreenshotFolder: the directory pictures are saved in. The candidates are checked once per process, in
// order, and the first usable one is kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ScreenshotFolder {
 public:
  // The desktop's candidates: the data folder's "files" directory (none without a data folder), then
  // $XDG_PICTURES_DIR/Pompom, or ~/Pictures/Pompom when that variable is not set.
  static std::vector<std::string> CandidateDirectories(std::string_view persistentDataPath);

  // The chosen directory, from the candidates of `persistentDataPath` on the first call of the process;
  // empty when none is usable. A candidate counts only when its parent exists; it is created when missing
  // and dropped when it cannot be written.
  static const std::string& SaveDirectory(std::string_view persistentDataPath);

  // Where `directory` is, in words for the player ("your Pictures folder (Pompom)").
  static std::string InWords(std::string_view directory, std::string_view persistentDataPath);

  // Back to the state of a new process.
  static void Reset();

 private:
  static inline bool checked_ = false;
  static inline std::vector<std::string> candidates_;
  static inline std::string chosen_;
};

// `name`, or, when a file of that name is already in `directory`, the name with "_2", "_3", ... before its
// extension: two pictures taken in the same second keep both.
std::string UnusedFileName(std::string_view directory, std::string_view name);

// A file name made safe to use: path separators and control characters become "_", and the names "." and
// ".." (which are not files) become "_".
std::string SafeFileName(std::string_view name);
