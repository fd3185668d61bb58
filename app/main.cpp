// The pompom executable: the desktop window to play in, or headless runs of scenario scripts and scenes.
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "app/app_options.h"
#include "app/command_line.h"
#include "app/runs.h"
#include "platform/audio/wav.h"
#include "scenes/registry.h"
#ifdef __EMSCRIPTEN__
#include "app/web/page_run.h"
#endif

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  CLI::App cli{"Pompom, a virtual pet. With no options it opens the window at the start screen."};
  app::AppOptions options;
  cli.add_flag("--headless", options.headless, "Run without a window (needs --script or --scene)");
  cli.add_option("--script", options.script, "Run a scenario script (in the window unless --headless)")
      ->check(CLI::ExistingFile);
  cli.add_option("--scene", options.scene, "Start in this scene");
  cli.add_option("--data-dir", options.dataDir, "Keep settings and saved files here");
  cli.add_option("--seed", options.seed, "Seed of every random draw: a run with a seed repeats exactly")
      ->check(app::WholeNumberFrom(0, 4294967295LL));
  cli.add_flag("--no-ads", options.noAds, "No ad is ever ready, and no promotion loads");
  cli.add_option("--mic-file", options.micFile,
                 "The microphone hears this WAV file, from the first recording on")
      ->check(CLI::ExistingFile);
  cli.add_option("--frames", options.frames, "Run this many frames, then exit")
      ->check(app::WholeNumberFrom(0, 2147483647));
  cli.add_flag(
      "--progress", options.progress,
      "Print 'done N' on standard output as each script line N completes (for tools watching a run)");
  cli.add_flag("--stats", options.stats, "Print the start-up and frame-time figures at exit (window only)");
  CLI11_PARSE(cli, argc, argv);
  options.seeded = cli.count("--seed") > 0;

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
