// What the fuzz targets that run the game share: its scenes registered once and a quiet log, and a private
// scratch folder that lives as long as the process.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/core/scene_registry.h"
#include "scenes/registry.h"

namespace fuzz {

// The first call registers the game's scenes and silences the log; later calls do nothing.
inline void StartTheGameOnce() {
  static const bool started = [] {
    platform::Log::SetEcho(false);
    scenes::RegisterGameScenes(platform::SceneRegistry::Global());
    return true;
  }();
  (void)started;
}

// A private folder, in memory where the machine has one, removed at exit.
struct ScratchFolder {
  std::filesystem::path path;
  explicit ScratchFolder(const char* name) {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace fuzz
