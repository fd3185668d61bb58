// A whole scenario script on any text, parsed and then run headless for a few frames: whatever the checker
// lets through runs without a crash or a sanitizer report (the checker alone let `wheel 3e9` through). The
// steps are cut short and nothing that reaches the file system runs, so each input takes milliseconds.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenario/scenario_runner.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::size_t kMaxLines = 40;

// The word in double quotes, as the tokenizer reads it back.
std::string Quoted(const std::string& word) {
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The line as it may run here: no folder, file or picture of its own, and short steps.
bool Runnable(std::vector<std::string>& words) {
  const std::string& command = words[0];
  if (command == "data-dir" || command == "screenshot") return false;
  if (command == "mic" && words[1] != "silence") return false;
  if (command == "frames" && std::strtod(words[1].c_str(), nullptr) > 3) words[1] = "3";
  if (command == "seconds" && std::strtod(words[1].c_str(), nullptr) > 0.1) words[1] = "0.1";
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartTheGameOnce();
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::vector<platform::ScenarioLine> lines;
  std::ostringstream err;
  if (!platform::ScenarioRunner::Parse(script, "fuzz.txt", lines, err)) return 0;
  std::string runnable;
  for (std::size_t i = 0; i < lines.size() && i < kMaxLines; ++i) {
    std::vector<std::string>& words = lines[i].words;
    if (!Runnable(words)) continue;
    for (const std::string& word : words) runnable += Quoted(word) + " ";
    runnable += "\n";
  }
  platform::ScenarioRunner runner;
  const int result = runner.Run(runnable, "fuzz.txt", err);
  // A run passes or says which line stopped it.
  if (result != 0 && err.str().empty()) std::abort();
  return 0;
}
