// Parsing of the shell configuration text.
#include "shell/shell_config.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/printable.h"

namespace {

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(" \t\r");
  // A blank string has no first character to keep, and substr would throw for npos. Otherwise "  a
  // b\t" keeps positions 2 to 4, "a b". The "\r" in the set takes care of files with Windows line
  // ends.
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::string Where(std::string_view source, int line) {
  return platform::Printable(source) + ":" + std::to_string(line);
}

}  // namespace

// The views below point into `text`, while the config stores its own strings, so the result may
// outlive the text. A repeated key overwrites the earlier value, except analytics.product, which
// adds a row each time.
ShellConfig ShellConfig::Parse(std::string_view text, std::string_view source) {
  ShellConfig config;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its line break; the rest then becomes empty and the loop ends.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so warnings give the line's real place
    // in the file, starting at 1.
    ++number;
    // Cuts at the first '#' wherever it stands, so a value cannot contain one: "a#b" is read as
    // "a".
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    // Splits at the first '=', so later ones belong to the value.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      platform::Log::Warning(Where(source, number) + ": expected 'key = value'; line skipped");
      continue;
    }
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (key == "analytics.ios_key") {
      config.analyticsIosKey = value;
    } else if (key == "analytics.android_key") {
      config.analyticsAndroidKey = value;
    } else if (key == "analytics.product") {
      // "<product name> | <key>"
      const std::size_t bar = value.find('|');
      if (bar == std::string_view::npos) {
        platform::Log::Warning(Where(source, number) +
                               ": analytics.product needs 'name | key'; line skipped");
        continue;
      }
      // Only the first bar separates: "Game | k|1" gives the name "Game" and the key "k|1".
      config.analyticsProducts.push_back(AnalyticsProduct{std::string(Trim(value.substr(0, bar))),
                                                          std::string(Trim(value.substr(bar + 1)))});
    } else if (key == "ads.app_id") {
      config.adsAppId = value;
    } else if (key == "video.game_id") {
      config.videoGameId = value;
    } else {
      // The text of an unknown key may be a value typed in the wrong place: only the line is named.
      platform::Log::Warning(Where(source, number) + ": unknown setting; line skipped");
    }
  }
  return config;
}
