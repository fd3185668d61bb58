// A fresh folder for one test's saved files, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace GameDrawLine::test {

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
