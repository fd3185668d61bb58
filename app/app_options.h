// What the command line asks of a run, and the settings it applies to every engine of the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace platform {
class Engine;
}

namespace app {

struct AppOptions {
  bool headless = false;
  std::string script;
  std::string scene;
  std::string dataDir;
  std::uint32_t seed = 1;
  // --seed was given: every random draw of the run comes from it (scripted runs always draw from theirs).
  bool seeded = false;
  // No interstitial or video is ever ready.
  bool noAds = false;
  // The microphone hears this instead of the machine's.
  std::string micFile;
  std::shared_ptr<const platform::AudioClip> micClip;
  // With a scene (or the window): run this many frames, then exit; 0 runs until the window closes.
  int frames = 0;
  // Print the frame-time figures when the window closes.
  bool stats = false;
  // Print "done N" as each script line N completes.
  bool progress = false;
  // Open as the pet on the desktop.
  bool desktopPet = false;
};

// The scene the window opens at without --scene.
inline constexpr const char* kStartScene = "Logo";

// The scene a window opens at: --scene, else the start scene, else the demo when the build has no start
// scene (logged).
std::string StartScene(const AppOptions& options);

// True when the window opens as the pet on the desktop: --desktop-pet, or a player who left the game there
// (kept in `dataDir`'s settings; never for a script, which says where it starts).
bool StartsOnDesktop(const AppOptions& options, const std::filesystem::path& dataDir);

// Applies the player's saved sound settings, --seed, --no-ads and --mic-file to a new engine.
void ApplyRunSettings(platform::Engine& engine, const AppOptions& options);

// Where the desktop keeps its settings and saved files without --data-dir: $XDG_DATA_HOME/pompom, else
// ~/.local/share/pompom (made if missing). Empty (settings in memory, logged) when neither can be used.
std::filesystem::path DefaultDataDir();

}  // namespace app
