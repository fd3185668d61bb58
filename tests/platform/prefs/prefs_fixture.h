// A fresh temporary directory per test for settings files, and a search of the log for error lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace platform::test {

class PrefsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "pompom-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Log::Clear();
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // True when some error line contains every one of `parts`.
  static bool ErrorMentions(std::initializer_list<std::string_view> parts) {
    for (const LogLine& line : Log::Lines()) {
      if (line.level != LogLevel::Error) continue;
      bool all = true;
      for (std::string_view part : parts) all = all && line.text.find(part) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  std::filesystem::path dir_;
};

}  // namespace platform::test
