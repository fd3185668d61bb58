// The options, their number ranges and scene-name suggestions.
#include "app/command_line.h"
#include "app/option_table.h"

#include <cerrno>
#include <cstdlib>
#include <ostream>

#include <fmt/format.h>

namespace app {

// Turns the arguments into options and words the refusals. AddOptions binds the fields, parsing
// runs the validators made by WholeNumberFrom, and a throw ends the run with an exit code. Scene
// names are checked separately by UnknownSceneText, since they need a filled registry.
std::optional<int> ReadCommandLine(int argc, const char* const* argv, AppOptions& options, std::ostream& out,
                                   std::ostream& err) {
  CLI::App cli{kProgramSummary};
  AddOptions(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e, out, err);
  }
  // Counted, not compared with the default: --seed 1 equals it, yet must still seed the run.
  options.seeded = cli.count("--seed") > 0;
  return std::nullopt;
}

CLI::Validator WholeNumberFrom(long long lowest, long long highest) {
  const std::string range = fmt::format("a whole number from {} to {}", lowest, highest);
  return CLI::Validator(
      [lowest, highest, range](std::string& text) -> std::string {
        char* end = nullptr;
        errno = 0;
        // strtoll stops at the first character it cannot use, so '12x' leaves `end` on the x;
        // overflow shows only in errno, hence the reset before.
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
