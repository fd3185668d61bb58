// Run-wide settings and the desktop's data folder.
#include "app/app_options.h"

#include <cstdlib>

#include "app/mic_file_source.h"
#include "house/desktop_pet.h"
#include "platform/audio/microphone.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/scene_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/scenario/seeded_strong_random.h"
#include "platform/services/services.h"
#include "shell/sound_settings.h"

namespace app {

// Settles where a run starts, what its engines are set to and where its data is kept. In both
// StartScene and StartsOnDesktop an explicit option is looked at first, and the scene registry or
// the saved settings decide otherwise. DefaultDataDir answers with an empty path when no folder
// can be had, and StartsOnDesktop takes an empty path as nothing saved.
std::string StartScene(const AppOptions& options) {
  if (!options.scene.empty()) return options.scene;
  if (platform::SceneRegistry::Global().Has(kStartScene)) return kStartScene;
  platform::Log::Warning(std::string("No '") + kStartScene + "' scene in this build; opening 'Demo'");
  return "Demo";
}

bool StartsOnDesktop(const AppOptions& options, const std::filesystem::path& dataDir) {
  if (options.desktopPet) return true;
  // Comes after the --desktop-pet test, so that option wins even next to --scene or --script; a
  // saved mode counts only when neither of those is given.
  if (!options.script.empty() || !options.scene.empty() || dataDir.empty()) return false;
  const std::filesystem::path file = dataDir / platform::Prefs::kFileName;
  std::error_code error;
  // With an error code the check does not throw: a folder that cannot be read counts as having no
  // saved mode.
  if (!std::filesystem::exists(file, error)) return false;
  return platform::Prefs::OpenFile(file).GetInt(scenes::DesktopPet::kModeKey) == 1;
}

void ApplyRunSettings(platform::Engine& engine, const AppOptions& options) {
  shell::ApplySavedSoundSettings(engine);
  if (options.seeded) platform::DrawStrongRandomFromSeed(options.seed);
  if (options.noAds) {
    platform::SimulatedAds& ads = engine.System<platform::Services>().simulatedAds();
    // Unready stays so for the whole run: later requests come back empty.
    ads.interstitial.SetInterstitialReady(false);
    ads.video.SetReady("video", false);
    ads.video.SetReady("rewardedVideo", false);
    // Nor does a promotion of other apps load.
    engine.System<platform::Services>().simulatedCrossPromo().SetLoaded(false);
  }
  // Each engine gets a source of its own over the shared clip, so the clip starts afresh for a new
  // engine.
  if (options.micClip) {
    engine.System<platform::Microphone>().SetSource(std::make_unique<MicFileSource>(
        options.micClip, std::filesystem::path(options.micFile).filename().string()));
  }
}

std::filesystem::path DefaultDataDir() {
  std::filesystem::path base;
  // A relative or empty value is passed over: XDG_DATA_HOME=data with HOME=/home/me gives
  // /home/me/.local/share/pompom.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    platform::Log::Warning("No home folder: settings are kept in memory for this run");
    return {};
  }
  const std::filesystem::path dir = base / "pompom";
  std::string error;
  if (!platform::files::CreatePrivateDirectories(dir, error)) {
    platform::Log::Warning("Cannot make " + dir.string() + " (" + error +
                           "): settings are kept in memory for this run");
    return {};
  }
  return dir;
}

}  // namespace app
