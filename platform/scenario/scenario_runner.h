// The scenario runner behind `pompom --script FILE` (headless or in the window): one command a line, driving
// a Session.
// The whole script is checked before it runs; the first malformed line or failed expectation stops it with a
// message naming the line.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/session.h"

namespace platform {

struct ScenarioLine {
  int number = 0;
  std::string text;
  std::vector<std::string> words;  // the command and its arguments, quotes removed
};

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

  // Splits a line into words; double quotes group words and `\"` is a quote. False when a quote is open.
  static bool Tokenize(std::string_view line, std::vector<std::string>& words);

 private:
  // Checks a line's shape; returns an error message or empty.
  std::string Check(const ScenarioLine& line) const;
  // Runs a line; returns an error message or empty.
  std::string Execute(const ScenarioLine& line);
  Session& session();
  void Restart();

  // `set pref`, `expect pref KEY absent` and `expect banner`.
  std::string ExecuteSaveCommand(Session& h, const std::string& command, const std::string& key,
                                 const std::string& value);
  // `restart`: a new engine on the same data folder, opening the script's first scene again.
  std::string RestartGame();
  // A script that restarts without a data folder gets a temporary one, so its settings survive.
  void KeepSettingsForRestarts(const std::vector<ScenarioLine>& lines);

  SessionOptions options_;
  std::unique_ptr<Session> session_;
  bool started_ = false;
  std::string firstScene_;
  std::filesystem::path scratchDir_;
};

}  // namespace platform
