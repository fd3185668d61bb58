// Every option, its value's checks and the sentence --help and the man page show for it.
#include "app/option_table.h"

#include "app/command_line.h"

namespace app {

// Binds the options to fields that are written later, during parsing, so `options` must still
// exist then. An option that is not given leaves its field at the default from AppOptions. Checks
// attached here refuse a value while parsing, before main acts on it.
void AddOptions(CLI::App& cli, AppOptions& options) {
  cli.add_flag("--headless", options.headless, "Run without a window (needs --script or --scene)");
  cli.add_option("--script", options.script, "Run a scenario script (in the window unless --headless)")
      ->check(CLI::ExistingFile);
  // No check here: the scene registry is filled only after parsing, so main looks the name up.
  cli.add_option("--scene", options.scene, "Start in this scene");
  cli.add_option("--data-dir", options.dataDir, "Keep settings and saved files here");
  // The upper bound is the largest value the 32-bit unsigned seed can hold.
  cli.add_option("--seed", options.seed, "Seed of every random draw: a run with a seed repeats exactly")
      ->check(WholeNumberFrom(0, 4294967295LL));
  cli.add_flag("--no-ads", options.noAds, "No ad is ever ready, and no promotion loads");
  cli.add_option("--mic-file", options.micFile,
                 "The microphone hears this WAV file, from the first recording on")
      ->check(CLI::ExistingFile);
  cli.add_option("--frames", options.frames, "Run this many frames, then exit")
      ->check(WholeNumberFrom(0, 2147483647));
  cli.add_flag(
      "--progress", options.progress,
      "Print 'done N' on standard output as each script line N completes (for tools watching a run)");
  cli.add_flag("--desktop-pet", options.desktopPet,
               "Open as the pet on the desktop: a window of its own shape that walks over the others");
  cli.add_flag("--stats", options.stats, "Print the start-up and frame-time figures at exit (window only)");
}

}  // namespace app
