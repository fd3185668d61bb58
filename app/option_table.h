// The command line's options, in one table: the executable parses with it, and the man page is written
// from it, so the two never disagree.
#pragma once

#include <CLI/CLI.hpp>

#include "app/app_options.h"

namespace app {

// What `pompom --help` says first.
inline constexpr const char* kProgramSummary =
    "Pompom, a virtual pet. With no options it opens the window at the start screen.";

// Adds every option of the executable to `cli`, each writing into `options`.
void AddOptions(CLI::App& cli, AppOptions& options);

}  // namespace app
