// The options, their number ranges and scene-name suggestions.
#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <ostream>

#include <fmt/format.h>

namespace app {

std::optional<int> ReadCommandLine(int argc, const char* const* argv, AppOptions& options, std::ostream& out,
                                   std::ostream& err) {
  CLI::App cli{"Pompom, a virtual pet. With no options it opens the window at the start screen."};
  cli.add_flag("--headless", options.headless, "Run without a window (needs --script or --scene)");
  cli.add_option("--script", options.script, "Run a scenario script (in the window unless --headless)")
      ->check(CLI::ExistingFile);
  cli.add_option("--scene", options.scene, "Start in this scene");
  cli.add_option("--data-dir", options.dataDir, "Keep settings and saved files here");
  cli.add_option("--seed", options.seed, "Seed of the game's randomness")
      ->check(WholeNumberFrom(0, 4294967295LL));
  cli.add_flag("--no-ads", options.noAds, "No ad is ever ready");
  cli.add_option("--mic-file", options.micFile,
                 "The microphone hears this WAV file, from the first recording on")
      ->check(CLI::ExistingFile);
  cli.add_option("--frames", options.frames, "Run this many frames, then exit")
      ->check(WholeNumberFrom(0, 2147483647));
  cli.add_flag(
      "--progress", options.progress,
      "Print 'done N' on standard output as each script line N completes (for tools watching a run)");
  cli.add_flag("--stats", options.stats, "Print the start-up and frame-time figures at exit (window only)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e, out, err);
  }
  return std::nullopt;
}

CLI::Validator WholeNumberFrom(long long lowest, long long highest) {
  const std::string range = fmt::format("a whole number from {} to {}", lowest, highest);
  return CLI::Validator(
      [lowest, highest, range](std::string& text) -> std::string {
        char* end = nullptr;
        errno = 0;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        const bool whole = !text.empty() && end && *end == '\0' && errno == 0;
        if (whole && value >= lowest && value <= highest) return {};
        return fmt::format("takes {}, not '{}'", range, text);
      },
      range);
}

std::string UnknownSceneText(const platform::SceneRegistry& registry, const std::string& scene) {
  if (registry.Has(scene)) return {};
  std::string text = fmt::format("pompom: there is no scene '{}'", scene);
  if (const std::string hint = registry.DidYouMean(scene); !hint.empty()) text += "; " + hint;
  return text + "\n" + registry.ListNames() + "\n";
}

}  // namespace app
