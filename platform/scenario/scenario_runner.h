// The scenario runner behind `pompom --script FILE` (headless or in the window): one command a line, driving
// a Session. The commands live in families (scenario_command.h).
// The whole script is checked before it runs; the first malformed line or failed expectation stops it with a
// message naming the line. A run repeats exactly: every random draw comes from its seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/session.h"
#include "platform/scenario/scenario_command.h"

namespace platform {

struct ScenarioLine {
  int number = 0;
  std::string text;
  std::vector<std::string> words;  // the command and its arguments, quotes removed
  // The form the line fits, and where its arguments begin in `words`.
  const ScenarioForm* form = nullptr;
  std::size_t argStart = 0;
};

// A script is a page of commands; one of more than this many bytes is refused with its size.
inline constexpr std::size_t kMaxScriptBytes = 4 << 20;

class ScenarioRunner {
 public:
  explicit ScenarioRunner(SessionOptions defaults = {});
  // Removes the folder a run without a data folder kept its settings in across restarts.
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  // Runs the script in `file`; 0 when every line passed, 1 otherwise (the reason goes to `err`).
  int RunFile(const std::filesystem::path& file, std::ostream& err);
  // Runs `script`; `source` names it in messages.
  int Run(std::string_view script, std::string_view source, std::ostream& err);

  // Where "done N" goes as each line N has run, flushed at once, for a tool that watches the run (null:
  // nowhere). A line reported done has had all its effects, settings written included.
  void ReportProgress(std::ostream* out) { progress_ = out; }

  // Tokenizes and checks every line of `script` (the whole check that runs before anything does); false when
  // some line is malformed, each reported to `err`.
  static bool Parse(std::string_view script, std::string_view source, std::vector<ScenarioLine>& lines,
                    std::ostream& err);

  // Splits a line into words; double quotes group words and `\"` is a quote. False when a quote is open.
  static bool Tokenize(std::string_view line, std::vector<std::string>& words);

 private:
  // Runs a line; returns an error message or empty.
  std::string Execute(const ScenarioLine& line);
  // seed, data-dir, scene and restart, which change the run itself.
  std::string ExecuteRunnerCommand(const ScenarioLine& line);
  Session& session();
  // A new session on the run's options: settings as the options say, strong random bytes from the seed.
  void NewSession();
  // `restart`: a new engine on the same data folder, opening the script's first scene again.
  std::string RestartGame();
  // A script that restarts without a data folder gets a temporary one, so its settings survive.
  void KeepSettingsForRestarts(const std::vector<ScenarioLine>& lines);

  SessionOptions options_;
  std::unique_ptr<Session> session_;
  bool started_ = false;
  std::string firstScene_;
  std::filesystem::path scratchDir_;
  std::ostream* progress_ = nullptr;
  // Log::Written() when the last `scene` line began.
  std::uint64_t logMark_ = 0;
};

}  // namespace platform
