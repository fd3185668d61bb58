// The check every script line passes before anything runs: its command, and the shape of each argument.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/scenario/scenario_command.h"

namespace platform {

// The form `words` fits: the one whose command is the longest that begins the line and whose argument shapes
// the rest has. Null, with what is wrong in `problem`, when none does. `argStart` is the command's length
// in words.
const ScenarioForm* MatchForm(std::span<const std::string> words, std::size_t& argStart,
                              std::string& problem);

}  // namespace platform
