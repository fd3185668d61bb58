// The command line on any words: the executable's own reading of them (--scene, --seed, --frames and the
// rest), and the page's address, whose ?scene= and ?seed= reach it as "--scene=VALUE" and "--seed=VALUE"
// (platform/web/page/pre.js). Every line is taken, or refused with a reason; a scene that is not one gets its
// hint and the scene list.
//
// Input: a mode byte (0: words of a command line, split at newlines; 1: the page's scene value; 2: its seed
// value), then the text.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_options.h"
#include "app/command_line.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartTheGameOnce();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> words{"pompom"};
  switch (data[0] % 3) {
    case 0:
      for (std::string& word : Words(text)) words.push_back(std::move(word));
      break;
    case 1:
      words.push_back("--scene=" + std::string(text));
      break;
    default:
      words.push_back("--seed=" + std::string(text));
      break;
  }
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  app::AppOptions options;
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> exit =
      app::ReadCommandLine(static_cast<int>(argv.size()), argv.data(), options, out, err);
  if (exit) {
    // Refused with a reason, or --help with its text.
    if (out.str().empty() && err.str().empty()) std::abort();
    return 0;
  }
  if (options.frames < 0) std::abort();
  if (!options.scene.empty()) {
    const std::string unknown = app::UnknownSceneText(platform::SceneRegistry::Global(), options.scene);
    if (unknown.empty() != platform::SceneRegistry::Global().Has(options.scene)) std::abort();
    if (!unknown.empty() && unknown.find("Scenes:") == std::string::npos) std::abort();
  }
  return 0;
}
