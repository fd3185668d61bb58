// The scenario runner: passing scripts, failed expectations and malformed lines, each naming its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/core/scene_registry.h"
#include "platform/scenario/scenario_runner.h"

namespace platform {
namespace {

// What a run gives back: the runner's exit code and everything it wrote to its error stream.
struct Outcome {
  int code;
  std::string message;
};

// Each call has a runner and a stream of its own, so a message holds only that script's output.
// The name "test.txt" is merely the prefix the messages carry; no such file is read.
Outcome RunScript(std::string_view script) {
  ScenarioRunner runner;
  std::ostringstream err;
  int code = runner.Run(script, "test.txt", err);
  return {code, err.str()};
}

// The short script checks a wheel line without ctrl, which runs here, while the ctrl form is
// refused among the runtime failures below.
TEST(ScenarioRunner, ScriptThatPasses) {
  EXPECT_EQ(RunScript("scene Demo\nwheel -1\n").code, 0) << "a plain wheel scrolls headless too";
  Outcome o = RunScript(
      "# demo\n"
      "seed 3\n"
      "scene Demo\n"
      "seconds 1\n"
      "expect log \"Demo ready\"\n"
      "tap 10 10   # a comment after a command\n"
      "expect log \"Demo tap 1\"\n"
      "expect active @Counter true\n"
      "expect scene Demo\n");
  EXPECT_EQ(o.code, 0) << o.message;
  // A passing run must also write nothing, so a stray warning fails the test even with code 0.
  EXPECT_EQ(o.message, "");
}

TEST(ScenarioRunner, FailedExpectationStopsAtItsLine) {
  Outcome o = RunScript(
      "scene Demo\n"
      "expect log \"Demo tap 1\"\n"
      "tap 10 10\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.message, "test.txt:2: expected the log line \"Demo tap 1\": expect log \"Demo tap 1\"\n");
}

// These lines are well formed and fail only when reached. Each message is the file and line, the
// reason, then the line as written. The first is built with ListNames because the registered
// scenes depend on what else is linked into the test program.
TEST(ScenarioRunner, RuntimeFailuresNameTheirLine) {
  struct Case {
    const char* script;
    std::string message;
  } cases[] = {
      // The hint and the list the command line gives for --scene.
      {"scene demo\n", "test.txt:1: unknown scene 'demo'; did you mean 'Demo'? " +
                           SceneRegistry::Global().ListNames() + ": scene demo\n"},
      {"scene Demo\nexpect active @Ghost true\n",
       "test.txt:2: no object named 'Ghost': expect active @Ghost true\n"},
      {"scene Demo\nexpect scene Games\n",
       "test.txt:2: expected scene 'Games', active is 'Demo': expect scene Games\n"},
      {"scene Demo\nexpect pref GameCoins 200\n",
       "test.txt:2: expected setting 'GameCoins' = '200', it is not set: expect pref GameCoins 200\n"},
      {"frames 1\nseed 4\n", "test.txt:2: 'seed' must come before the first scene or step: seed 4\n"},
      {"scene Demo\nwheel 2 ctrl\n",
       "test.txt:2: wheel with ctrl pinches only in the window: wheel 2 ctrl\n"},
      {"scene Demo\nwheel 2 shift\n",
       "test.txt:2: wheel takes notches and optionally 'ctrl', not 'shift': wheel 2 shift\n"},
  };
  for (const Case& c : cases) {
    Outcome o = RunScript(c.script);
    EXPECT_EQ(o.code, 1) << c.script;
    EXPECT_EQ(o.message, c.message);
  }
}

TEST(ScenarioRunner, MalformedLinesAreAllReportedBeforeAnythingRuns) {
  Outcome o = RunScript(
      "scene Demo\n"
      "fly 1 2\n"
      "tap ten 10\n"
      "frames\n"
      "expect log \"unclosed\n"
      "expect active Counter true\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(
      o.message,
      "test.txt:2: unknown command 'fly': fly 1 2\n"
      "test.txt:3: bad argument 'ten' for 'tap' (a screen coordinate from -100000 to 100000): tap ten 10\n"
      "test.txt:4: 'frames' takes 1 argument(s): frames\n"
      "test.txt:5: unclosed quote: expect log \"unclosed\n"
      "test.txt:6: bad argument 'Counter' for 'expect active' (an object as @Name or @Parent/Child): expect "
      "active Counter "
      "true\n");
}

// The outer quotes go, each \" becomes a plain quote, the spaces inside stay, and the comment
// leaves no word behind. ASSERT stops the test if tokenizing fails, as the words would then mean
// nothing.
TEST(ScenarioRunner, TokenizerKeepsQuotedWordsAndEscapes) {
  std::vector<std::string> words;
  ASSERT_TRUE(ScenarioRunner::Tokenize(R"(expect log "a \"b\" c"  # note)", words));
  EXPECT_EQ(words, (std::vector<std::string>{"expect", "log", "a \"b\" c"}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(ScenarioRunner, TapsObjectsThroughTheMainCameraAndTakesScreenshots) {
  // The process id keeps test programs running at the same time from sharing, or deleting, one
  // another's picture.
  auto png = std::filesystem::temp_directory_path() / ("pompom-shot-" + std::to_string(::getpid()) + ".png");
  Outcome o =
      RunScript("scene Demo\ntap @Counter\nexpect log \"Demo tap 1\"\nscreenshot " + png.string() + "\n");
  EXPECT_EQ(o.code, 0) << o.message;
  EXPECT_TRUE(std::filesystem::exists(png));
  std::filesystem::remove(png);
  EXPECT_EQ(RunScript("scene Demo\ntap @Ghost\n").message,
            "test.txt:2: cannot tap 'Ghost': there is no such object: tap @Ghost\n");
}

// The first script checks only that the commands are accepted. "ads finish" is well formed but
// fails when reached with no ad up, whereas "maybe" is refused as a malformed line and needs no
// scene.
TEST(ScenarioRunner, AdCommandsScriptTheSimulatedServices) {
  Outcome o = RunScript(
      "scene Demo\n"
      "ads interstitial unready\n"
      "ads video unready\n"
      "ads rewarded ready\n"
      "installed com.example.other\n");
  EXPECT_EQ(o.code, 0) << o.message;
  EXPECT_EQ(RunScript("scene Demo\nads finish\n").message, "test.txt:2: no ad is showing: ads finish\n");
  EXPECT_EQ(RunScript("ads video maybe\n").message,
            "test.txt:1: bad argument 'maybe' for 'ads video' (ready or unready): ads video maybe\n");
}

}  // namespace
}  // namespace platform
