// The commands of scenario scripts as data: each form (a command and the shapes of its arguments) with what
// runs it, gathered by family in the scenario_*_commands.cpp files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/host/session.h"

namespace platform {

// What a command sees when its line runs.
struct ScenarioCall {
  Session& session;
  // The line's arguments, the command's words left out.
  std::span<const std::string> args;
  // How many log lines had been written when the last `scene` line began (Log::Written()).
  std::uint64_t logMark = 0;
};

// Runs a line whose arguments passed the check: a message when it failed, empty when it passed.
using ScenarioAction = std::string (*)(const ScenarioCall& call);

struct ScenarioForm {
  // One word or more ("frames", "expect log", "expect no log").
  std::string_view command;
  // A character per argument: its shape (scenario_check.cpp).
  std::string_view args;
  // Null for the commands the runner keeps for itself (seed, data-dir, scene, restart).
  ScenarioAction run;
};

// The families (each in its own file).
std::span<const ScenarioForm> RunnerForms();
std::span<const ScenarioForm> InputForms();
std::span<const ScenarioForm> SightForms();
std::span<const ScenarioForm> ServiceForms();
std::span<const ScenarioForm> SaveForms();
std::span<const ScenarioForm> EngineForms();

}  // namespace platform
