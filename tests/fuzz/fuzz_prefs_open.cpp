// Opening the settings store on a mutated database file: it opens (moving a damaged file aside or falling
// back to memory), takes a write, and the value reads back within the run.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetEcho(false);
  platform::Log::Clear();
  static const fuzz::ScratchFolder folder("pompom-fuzz-prefs");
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
