// Opening the settings store on a mutated database file: it opens (moving a damaged file aside or falling
// back to memory), takes a write, and the value reads back within the run.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

namespace {

// A private folder, in memory where the machine has one, removed at exit.
struct Folder {
  std::filesystem::path path;
  Folder() {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (base / "pompom-fuzz-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetEcho(false);
  platform::Log::Clear();
  static const Folder folder;
  const std::filesystem::path& dir = folder.path;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "prefs.db";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  bool saved = false;
  {
    platform::Prefs prefs = platform::Prefs::OpenFile(file);
    prefs.SetInt("fuzz", 7);
    if (prefs.GetInt("fuzz") != 7) std::abort();
    saved = prefs.IsPersistent() && !prefs.CannotSave();
  }
  // A value the store said it saved is there the next time, whatever the file was.
  if (saved && platform::Prefs::OpenFile(file).GetInt("fuzz") != 7) std::abort();
  return 0;
}
