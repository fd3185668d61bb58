// The pompom executable: the desktop window to play in, or headless runs of scenario scripts and scenes.
#include <chrono>
#include <iostream>
#include <optional>

#include "app/app_options.h"
#include "app/command_line.h"
#include "app/option_table.h"
#include "app/runs.h"
#include "platform/audio/wav.h"
#include "scenes/registry.h"
#ifdef __EMSCRIPTEN__
#include "app/web/page_run.h"
#endif

// Reads the options, loads what they name and hands over to one kind of run, whose result becomes
// the exit code. The scenes are registered before --scene is checked, because the check looks in
// that same registry. An unreadable microphone file or an unknown scene ends with 2 before any run
// begins.
int main(int argc, char** argv) {
  // Taken first, so time measured from it includes parsing and loading the clip.
  const auto started = std::chrono::steady_clock::now();
  app::AppOptions options;
  if (const std::optional<int> exit = app::ReadCommandLine(argc, argv, options, std::cout, std::cerr))
    return *exit;

  if (!options.micFile.empty()) {
    options.micClip = platform::LoadWav(options.micFile);
    if (!options.micClip) {
      std::cerr << "pompom: cannot read the microphone file " << options.micFile << "\n";
      return 2;
    }
  }
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  if (!options.scene.empty()) {
    if (const std::string unknown = app::UnknownSceneText(platform::SceneRegistry::Global(), options.scene);
        !unknown.empty()) {
      std::cerr << unknown;
      return 2;
    }
  }
  if (options.headless) return app::RunHeadless(options);
#ifdef __EMSCRIPTEN__
  return app::RunPage(options, started);
#else
  return app::RunDesktop(options, started);
#endif
}
