// Keeping an unusable save beside the new one: under a stamped name that no earlier kept file has.
#include <cstddef>
#include <string>
#include <system_error>

#include "minigames/drawline/save_file.h"
#include "platform/core/files.h"
#include "platform/core/wall_clock.h"

namespace GameDrawLine::save_file {
namespace {

// Files in the save's folder kept aside so far, the earlier versions' "<file>.bad" included.
int KeptSoFar(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".bad";
  int kept = 0;
  std::error_code ec;
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with(prefix)) ++kept;
  }
  return kept;
}

}  // namespace

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string& error) {
  if (const int kept = KeptSoFar(file); kept >= kMaxKeptAside) {
    error = std::to_string(kept) + " files are kept aside already";
    return std::nullopt;
  }
  const std::string stamped = file.string() + ".bad-" + platform::FileStamp(platform::WallClock::Now());
  // Within one second every kept file may share the stamp: the cap bounds the numbers tried.
  for (int n = 1; n <= kMaxKeptAside + 1; ++n) {
    const std::filesystem::path aside = n == 1 ? stamped : stamped + "-" + std::to_string(n);
    std::error_code failure;
    if (platform::files::RenameNoReplace(file, aside, failure)) return aside;
    if (failure != std::errc::file_exists) {
      error = failure.message();
      return std::nullopt;
    }
  }
  error = "no free name to keep it under";
  return std::nullopt;
}

}  // namespace GameDrawLine::save_file
