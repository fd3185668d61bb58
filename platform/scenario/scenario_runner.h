// The scenario runner behind `pompom --script FILE` (headless or in the window): one command a line, driving
// a Session.
// The whole script is checked before it runs; the first malformed line or failed expectation stops it with a
// message naming the line.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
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

  SessionOptions options_;
  std::unique_ptr<Session> session_;
  bool started_ = false;
};

}  // namespace platform
