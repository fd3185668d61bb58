// A fresh folder for one test's saved files, removed afterwards, some records and the records of a save.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "minigames/drawline/save_file.h"
#include "platform/core/file_read.h"

namespace GameDrawLine::test {

// Four missions of twelve levels with some progress: the first two levels of each open, one star each.
inline std::vector<MissionData> Records() {
  std::vector<MissionData> records;
  for (int id = 1; id <= 4; ++id) {
    MissionData m{id, id != 1, {}};
    for (int level = 1; level <= 12; ++level)
      m.levelsData.push_back(LevelData{level, level > 2, StarsNumber::ONE});
    records.push_back(m);
  }
  return records;
}

// The bytes of `file` as the save readers take them; empty when it cannot be read.
inline std::vector<std::uint8_t> SavedBytes(const std::filesystem::path& file) {
  const platform::FileRead read = platform::ReadWholeFile(file, save_file::kMaxFileBytes);
  return {read.bytes.begin(), read.bytes.end()};
}

// The records of the binary save `file`, or nothing (with `error` set) when it holds none.
inline std::optional<std::vector<MissionData>> ReadBinarySave(const std::filesystem::path& file,
                                                              std::string& error) {
  return save_file::DecodeBinary(SavedBytes(file), error);
}

// Owns a uniquely named temporary folder from construction to destruction, deleting it with all
// its contents even when a test returns early, and forbids copying because two owners would delete
// the same folder.
class SaveDir {
 public:
  SaveDir() {
    std::string name = (std::filesystem::temp_directory_path() / "drawline-XXXXXX").string();
    path = mkdtemp(name.data());
  }
  ~SaveDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;

  std::filesystem::path path;
  std::filesystem::path bin() const { return path / "draw-lines.bin"; }
  std::filesystem::path xml() const { return path / "draw-lines.xml"; }
};

}  // namespace GameDrawLine::test
