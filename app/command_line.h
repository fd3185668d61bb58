// The command line: its options read into the run's options, with checks that answer in words a player
// understands: readable number ranges and, for a scene name that does not exist, the list of scenes with the
// nearest one.
#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/app_options.h"
#include "platform/core/scene_registry.h"

namespace app {

// Reads argv into `options`. Nothing when the run goes on; otherwise the exit code, after --help (its text
// to `out`) or an option that is refused (the reason to `err`).
std::optional<int> ReadCommandLine(int argc, const char* const* argv, AppOptions& options, std::ostream& out,
                                   std::ostream& err);

// Accepts a whole number from `lowest` to `highest`; anything else is refused with the range in words.
CLI::Validator WholeNumberFrom(long long lowest, long long highest);

// What to tell the player about `scene` when it is not in `registry`: the nearest name and every scene.
// Empty when the scene exists.
std::string UnknownSceneText(const platform::SceneRegistry& registry, const std::string& scene);

}  // namespace app
