// Numbers in scenario scripts: each command's numbers are checked against their range before anything runs,
// so NaN, infinities and values no frame count can hold are malformed lines, never a run of 0 frames.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "platform/scenario/scenario_runner.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Runs the line as a whole script and returns what the runner wrote. The exit code is checked here
// with EXPECT, so a line wrongly accepted fails the test and the loop still goes on to the next
// one.
std::string Problem(const std::string& line) {
  ScenarioRunner runner;
  std::ostringstream err;
  EXPECT_EQ(runner.Run(line + "\n", "t", err), 1) << line;
  return err.str();
}

TEST(ScenarioNumbers, OutOfRangeAndNonFiniteNumbersAreMalformedLines) {
  // 86400 seconds at 30 frames each make 2592000, so "frames 2592001" is the first count refused.
  // These texts repeat the runner's wording and must change along with it.
  const std::string frames = "a whole number of frames from 0 to 2592000 (a day at 30 frames a second)";
  const std::string seconds = "a number of seconds from 0 to 86400 (a day)";
  const std::string coordinate = "a screen coordinate from -100000 to 100000";
  const std::string notches = "a number of notches from -100 to 100";
  const struct {
    const char* line;
    std::string wanted;
  } cases[] = {
      {"frames 4294967296", frames},
      {"frames 9223372036854775807", frames},
      {"frames 99999999999999999999", frames},
      {"frames -1", frames},
      {"frames 1.5", frames},
      {"frames 2592001", frames},
      {"seconds inf", seconds},
      {"seconds nan", seconds},
      {"seconds 1e10", seconds},
      {"seconds -5", seconds},
      {"seconds 1e400", seconds},
      {"seconds 0x10", seconds},
      {"tap nan nan", coordinate},
      {"tap inf -inf", coordinate},
      {"tap 100001 0", coordinate},
      {"down nan 0", coordinate},
      {"move 0 -nan", coordinate},
      {"up 0 1e300", coordinate},
      {"wheel 3e9", notches},
      {"wheel nan", notches},
      {"wheel -inf ctrl", notches},
      {"wheel 100.5", notches},
      {"seed -1", "a whole number from 0 to 4294967295"},
      {"seed 4294967296", "a whole number from 0 to 4294967295"},
      {"expect ads -1", "a whole number from 0 to 2147483647"},
      {"key NoSuchKey", "a key name such as escape, return, space, left, a or f1"},
      {"key Escape", "a key name such as escape, return, space, left, a or f1"},
  };
  for (const auto& c : cases) {
    const std::string line = c.line;
    const std::string message = Problem(line);
    // The search covers the range in brackets and the echoed line, but not the word blamed: "tap
    // nan nan" passes whichever coordinate is reported.
    EXPECT_NE(message.find("(" + c.wanted + "): " + line), std::string::npos) << message;
  }
}

// Both ends of the tap and wheel ranges run, as do the top seed, zero lengths and exponent forms:
// "1e2 -2.5e1" is the point (100, -25). The seed stands first because the runner refuses it after
// a scene or step.
TEST(ScenarioNumbers, NumbersAtTheEdgesOfTheirRangesRun) {
  ScenarioRunner runner;
  std::ostringstream err;
  EXPECT_EQ(runner.Run("seed 4294967295\nscene Demo\nframes 0\nseconds 0\nseconds 0.1\ntap -100000 100000\n"
                       "down 1e2 -2.5e1\nmove 0 0\nup 0 0\nkey f11\nkey \"left shift\"\nexpect ads 0\n"
                       "wheel -100\nwheel 100\nwheel 0.5\n",
                       "t", err),
            0)
      << err.str();
}

// Calls the harness directly, so no script check stands in front of StepSeconds. Each refused call
// must log one error and step nothing.
TEST(ScenarioNumbers, TheSessionRefusesSecondsNoFrameCountCanHold) {
  testing::Harness h;
  h.LoadScene("Demo");
  // Read after the scene has loaded, so only frames stepped by the two calls below could change
  // it.
  const std::int64_t before = h.engine().time.frameCount;
  h.StepSeconds(std::numeric_limits<double>::infinity());
  h.StepSeconds(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(h.engine().time.frameCount, before);
  EXPECT_EQ(Log::Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace platform
