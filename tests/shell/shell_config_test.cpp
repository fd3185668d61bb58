// The shell configuration text: keys, product rows, comments, and warnings that never quote a value.
#include "shell/shell_config.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/testing/harness.h"

namespace {

// The text mixes the layouts a file may have: spaces around the key and the equals sign or none, a
// comment after a value, a Windows line end, a blank line, and a last line without a line break.
TEST(ShellConfig, ParsesEveryKeyAndKeepsTheProductRowsInOrder) {
  platform::testing::Harness h;
  const ShellConfig c = ShellConfig::Parse(
      "# comment\n"
      "analytics.ios_key = IOSAAAAAAAAAAAAAAAAA\n"
      "  analytics.android_key=ANDBBBBBBBBBBBBBBBBB   # trailing comment\r\n"
      "\n"
      "analytics.product = Pompom Lite | LITECCCCCCCCCCCCCCCC\n"
      "analytics.product = Pompom | MAINDDDDDDDDDDDDDDDD\n"
      "ads.app_id = app-id-1\n"
      "video.game_id = game-2",
      "test.cfg");
  EXPECT_EQ(c.analyticsIosKey, "IOSAAAAAAAAAAAAAAAAA");
  EXPECT_EQ(c.analyticsAndroidKey, "ANDBBBBBBBBBBBBBBBBB");
  // Stops the test before the rows are indexed if their number is wrong.
  ASSERT_EQ(c.analyticsProducts.size(), 2u);
  EXPECT_EQ(c.analyticsProducts[0].productName, "Pompom Lite");
  EXPECT_EQ(c.analyticsProducts[0].key, "LITECCCCCCCCCCCCCCCC");
  EXPECT_EQ(c.analyticsProducts[1].productName, "Pompom");
  EXPECT_EQ(c.adsAppId, "app-id-1");
  EXPECT_EQ(c.videoGameId, "game-2");
  // Comments and blank lines are not bad lines, so they must not warn.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0u);
}

TEST(ShellConfig, BadLinesAreSkippedWithWarningsThatNameTheLineButNotTheValue) {
  platform::testing::Harness h;
  // Each of the first three lines fails differently: no equals sign, no bar between name and key,
  // and an unknown key. The fourth is sound and shows that parsing goes on after them. Lines are
  // counted from 1 in the warnings.
  const ShellConfig c = ShellConfig::Parse(
      "analytics.ios_key SECRETAAAAAAAAAAAAAA\n"
      "analytics.product = SECRETBBBBBBBBBBBBBB\n"
      "colour = SECRETCCCCCCCCCCCCCC\n"
      "ads.app_id = kept\n",
      "shell.cfg");
  EXPECT_EQ(c.adsAppId, "kept");
  EXPECT_TRUE(c.analyticsIosKey.empty());
  EXPECT_TRUE(c.analyticsProducts.empty());
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning,
                                      "shell.cfg:1: expected 'key = value'; line skipped"));
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning,
                                      "shell.cfg:2: analytics.product needs 'name | key'; line skipped"));
  EXPECT_TRUE(
      platform::Log::Contains(platform::LogLevel::Warning, "shell.cfg:3: unknown setting; line skipped"));
  // Every bad value contains the word SECRET, and the whole log is searched, not just the three
  // warnings.
  for (const platform::LogLine& line : h.log())
    EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
}

TEST(ShellConfig, TheShippedFileIsFoundAndHasFourProductRows) {
  platform::testing::Harness h;
  const std::filesystem::path path = ShellConfig::Locate();
  ASSERT_FALSE(path.empty());
  // Both sides are brought to one form, so a symbolic link or a dot in either path does not make
  // the same file look different.
  EXPECT_EQ(
      std::filesystem::weakly_canonical(path),
      std::filesystem::weakly_canonical(std::filesystem::path(POMPOM_BUILD_DIR) / "assets/config/shell.cfg"));
  const ShellConfig& c = ShellConfig::Current();
  EXPECT_EQ(c.analyticsProducts.size(), 4u);
  EXPECT_FALSE(c.adsAppId.empty());
  EXPECT_FALSE(c.videoGameId.empty());
}

TEST(ShellConfig, AnOverrideLastsUntilTheNextProcess) {
  {
    // A harness stands for one process. Its inner scope ends it before the second one starts, and
    // the override must not carry over.
    platform::testing::Harness h;
    ShellConfig forced;
    forced.adsAppId = "forced";
    ShellConfig::Override(forced);
    EXPECT_EQ(ShellConfig::Current().adsAppId, "forced");
  }
  platform::testing::Harness h;
  // Only the forced value is ruled out, so the test does not depend on what the configuration file
  // holds.
  EXPECT_NE(ShellConfig::Current().adsAppId, "forced");
}

}  // namespace
