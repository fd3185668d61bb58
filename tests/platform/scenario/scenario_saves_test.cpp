// The scenario runner's commands for saves and restarts: `set pref` typed as the store keeps it,
// `expect pref KEY absent`, `expect banner` and `restart` on the same data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/scenario/scenario_runner.h"

namespace platform {
namespace {

// Runs scripts that store settings, read them back and restart the game, and compares the outcome
// with exact text. The first value stored under a key fixes its type, and later values have to fit
// it; the first test checks that with values that fit and values that do not. The second test
// sends one script body through a restart twice, without and with a data folder, to show that
// settings survive while the scene starts anew.
struct Outcome {
  int code;
  std::string message;
};

Outcome RunScript(std::string_view script) {
  ScenarioRunner runner;
  std::ostringstream err;
  const int code = runner.Run(script, "saves.txt", err);
  return {code, err.str()};
}

TEST(ScenarioSaves, SetPrefTypesNewKeysByTheirTextAndKeepsTheTypeOfStoredOnes) {
  // 350 is stored as an integer, 0.25 as a number, and 3-295205 as text because it is no number.
  // The later writes keep those types: Volume takes 1 as a number, and Stamp takes 12 as text
  // although it looks like an integer.
  Outcome o = RunScript(
      "scene Demo\n"
      "expect pref Coins absent\n"
      "set pref Coins 350\n"
      "set pref Volume 0.25\n"
      "set pref Stamp 3-295205\n"
      "set pref Empty \"\"\n"
      "expect pref Coins 350\n"
      "expect pref Volume 0.25\n"
      "expect pref Stamp 3-295205\n"
      "set pref Volume 1\n"
      "set pref Stamp 12\n"
      "expect pref Volume 1\n"
      "expect pref Stamp 12\n");
  EXPECT_EQ(o.code, 0) << o.message;

  struct Case {
    const char* script;
    const char* message;
  } failures[] = {
      {"scene Demo\nset pref Coins 3\nset pref Coins 2.5\n",
       "saves.txt:3: setting 'Coins' holds an integer; '2.5' is not one: set pref Coins 2.5\n"},
      {"scene Demo\nset pref Volume 0.5\nset pref Volume loud\n",
       "saves.txt:3: setting 'Volume' holds a number; 'loud' is not one: set pref Volume loud\n"},
      {"scene Demo\nset pref Coins 3\nexpect pref Coins absent\n",
       "saves.txt:3: expected setting 'Coins' to be absent, it is '3': expect pref Coins absent\n"},
      {"scene Demo\nexpect banner shown\n", "saves.txt:2: expected the banner shown: expect banner shown\n"},
      {"set pref Coins\n", "saves.txt:1: 'set pref' takes 2 argument(s): set pref Coins\n"},
      {"expect banner up\n",
       "saves.txt:1: bad argument 'up' for 'expect banner' (shown or hidden): expect banner up\n"},
      {"restart now\n", "saves.txt:1: 'restart' takes 0 argument(s): restart now\n"},
  };
  for (const Case& c : failures) {
    Outcome f = RunScript(c.script);
    EXPECT_EQ(f.code, 1) << c.script;
    EXPECT_EQ(f.message, c.message);
  }
}

TEST(ScenarioSaves, RestartStartsTheFirstSceneAfreshAndKeepsTheSettingsWithOrWithoutADataFolder) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pompom-restart-" + std::to_string(::getpid()));
  // Process ids are reused, so a folder left by an earlier run could otherwise bring old settings
  // in.
  std::filesystem::remove_all(dir);
  // No scene command follows the restart, so restart itself must load Demo again. The next tap is
  // expected as tap 1, not 2, while Coins must still be 350.
  const std::string body =
      "scene Demo\n"
      "tap 10 10\n"
      "expect log \"Demo tap 1\"\n"
      "set pref Coins 350\n"
      "restart\n"
      "expect scene Demo\n"
      "seconds 1\n"
      "expect log \"Demo ready\"\n"
      "tap 10 10\n"
      "expect log \"Demo tap 1\"\n"
      "expect pref Coins 350\n";
  // The data-dir command goes in front of the body, so the folder is chosen before the scene
  // starts.
  for (const std::string& script : {body, "data-dir " + dir.string() + "\n" + body}) {
    Outcome o = RunScript(script);
    EXPECT_EQ(o.code, 0) << o.message;
  }
  // The run's own data folder is kept.
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
  // The runner leaves a folder named by the script in place, so the test has to delete it.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
