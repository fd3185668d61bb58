// Where the shell configuration file is found and the once-per-process read of it.
#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/core/file_read.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
#include "shell/shell_config.h"

namespace {

std::optional<ShellConfig>& OverrideSlot() {
  static std::optional<ShellConfig> slot;
  return slot;
}

const platform::ResetHook kReset([] { OverrideSlot().reset(); });

ShellConfig LoadFromDisk() {
  const std::filesystem::path path = ShellConfig::Locate();
  if (path.empty()) {
    platform::Log::Info("No shell.cfg found; the services start without keys or ids");
    return ShellConfig{};
  }
  // A configuration is a few lines; anything near this size is not one.
  constexpr std::size_t kMaxBytes = 1 << 20;
  const platform::FileRead file = platform::ReadWholeFile(path, kMaxBytes);
  if (!file.ok) {
    platform::Log::Error("Cannot read " + path.string() + " (" + file.error +
                         "); the services start without keys or ids");
    return ShellConfig{};
  }
  platform::Log::Info("Shell settings from " + path.string());
  return ShellConfig::Parse(file.bytes, path.filename().string());
}

}  // namespace

std::filesystem::path ShellConfig::Locate() {
  std::error_code ec;
  if (const char* env = std::getenv("POMPOM_SHELL_CONFIG"); env && *env) {
    std::filesystem::path path(env);
    if (std::filesystem::is_regular_file(path, ec)) return path;
    platform::Log::Warning("POMPOM_SHELL_CONFIG names no file; looking beside the executable");
  }
#ifdef __EMSCRIPTEN__
  // The page preloads it there, under the working folder "/"; the tests under node run in the build folder.
  const std::filesystem::path candidates[] = {"assets/config/shell.cfg"};
#else
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path dir = ec ? std::filesystem::path() : exe.parent_path();
  // The installed data folder, relative to the executable (a moved prefix) or where it was installed; then
  // the copy a build folder keeps beside its executable.
  const std::filesystem::path candidates[] = {
      dir / POMPOM_DATA_FROM_BINARY / "config/shell.cfg",
      std::filesystem::path(POMPOM_INSTALLED_DATA) / "config/shell.cfg", dir / "assets/config/shell.cfg"};
#endif
  for (const std::filesystem::path& candidate : candidates) {
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.lexically_normal();
  }
  return {};
}

const ShellConfig& ShellConfig::Current() {
  if (const std::optional<ShellConfig>& forced = OverrideSlot()) return *forced;
  // The file does not change while the game runs: read it once.
  static const ShellConfig fromDisk = LoadFromDisk();
  return fromDisk;
}

void ShellConfig::Override(ShellConfig config) {
  OverrideSlot() = std::move(config);
}
