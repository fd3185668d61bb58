// The shell's service configuration: analytics keys with the product table, and the ad and video identifiers.
// Read from a small "key = value" file; none of these values is ever written to the log.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One row of the analytics product table: a product name and the Android key used when the app's product name
// contains it.
struct AnalyticsProduct {
  std::string productName;
  std::string key;
};

struct ShellConfig {
  std::string analyticsIosKey;
  std::string analyticsAndroidKey;
  std::vector<AnalyticsProduct> analyticsProducts;
  // The interstitial and banner network's app id.
  std::string adsAppId;
  // The game id the rewarded-video network is configured with.
  std::string videoGameId;

  // Reads "key = value" lines; '#' starts a comment. Unknown keys and malformed lines are logged warnings
  // naming `source` and the line (never the value) and are skipped.
  static ShellConfig Parse(std::string_view text, std::string_view source);

  // The configuration of this process: the test override when one is set, else the file at Locate() read
  // once, else the built-in defaults (everything empty) with a logged note.
  static const ShellConfig& Current();
  // Replaces Current() until the next process reset (tests).
  static void Override(ShellConfig config);
  // $POMPOM_SHELL_CONFIG when set; otherwise config/shell.cfg in the installed data folder (found from the
  // executable, then from the install prefix), then assets/config/shell.cfg beside the executable (a build
  // folder). Empty when none exists.
  static std::filesystem::path Locate();
};
