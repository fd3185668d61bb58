// The scenario tokenizer and checker on any text: every line is accepted or reported, never more.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/scenario/scenario_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::vector<platform::ScenarioLine> lines;
  std::ostringstream err;
  const bool ok = platform::ScenarioRunner::Parse(script, "fuzz.txt", lines, err);
  // A script is either accepted silently or refused with a message.
  if (ok != err.str().empty()) std::abort();
  return 0;
}
