// pompom(6), written from the option table.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace app {

// The manual page in roff: name, synopsis, every option of `cli` with its value and sentence, files,
// environment.
std::string ManPage(const CLI::App& cli);

}  // namespace app
