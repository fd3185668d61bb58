// The shell configuration parser on any text: it never fails, and its warnings name a line, never a key or a
// value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"
#include "shell/shell_config.h"

namespace {

// The only things the parser may say: the line number and one of these (never a key or a value).
bool IsKnownWarning(std::string_view text) {
  constexpr std::string_view kSource = "fuzz.cfg:";
  if (!text.starts_with(kSource)) return false;
  text.remove_prefix(kSource.size());
  const std::size_t digits = text.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos) return false;
  text.remove_prefix(digits);
  return text == ": expected 'key = value'; line skipped" || text == ": unknown setting; line skipped" ||
         text == ": analytics.product needs 'name | key'; line skipped";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetEcho(false);
  platform::Log::Clear();
  ShellConfig::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.cfg");
  for (const platform::LogLine& line : platform::Log::Lines()) {
    if (!IsKnownWarning(line.text)) std::abort();
  }
  return 0;
}
