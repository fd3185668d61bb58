// The pompom executable in headless mode: scenario scripts and timed scene runs, with their exit codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs the built executable as a child process and checks its exit code and printed text.
// RunPompom starts it and gathers both, and WriteScript supplies scenario files, which the tests
// remove afterwards. The tests expect 0 for a pass, 1 for a failed script and 2 for an unknown
// scene.
struct RunResult {
  int code;
  std::string output;
};

// Error output is merged into the same pipe, so a test can look for a message whichever stream it
// went to. `args` reaches the shell as it stands, and spaces separate the arguments.
RunResult RunPompom(const std::string& args) {
  std::string command = std::string(POMPOM_BINARY) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 512> buffer;
  while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  int status = pipe ? pclose(pipe) : -1;
  // A code of -1 means that the pipe didn't open or the child didn't exit normally, for instance
  // when a signal ended it.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::filesystem::path WriteScript(const std::string& name, const std::string& text) {
  // The process id keeps test processes running side by side from sharing a file; `name` separates
  // the scripts within one process.
  auto path = std::filesystem::temp_directory_path() / ("pompom-" + name + "-" + std::to_string(getpid()));
  // The temporary stream closes at the end of this statement, so the text is on file before the
  // child reads it.
  std::ofstream(path) << text;
  return path;
}

TEST(HeadlessCli, DemoScriptPasses) {
  RunResult r =
      RunPompom(std::string("--headless --script ") + POMPOM_SOURCE_DIR + "/assets/scenarios/demo.txt");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("scenario passed"), std::string::npos);
}

TEST(HeadlessCli, FailingScriptExitsNonZeroNamingTheLine) {
  // The script enters Demo and then expects Games, so the second line fails and the message must
  // carry ":2:".
  auto script = WriteScript("fail", "scene Demo\nexpect scene Games\n");
  RunResult r = RunPompom("--headless --script " + script.string());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find(script.string() + ":2: expected scene 'Games'"), std::string::npos) << r.output;
  std::filesystem::remove(script);
}

TEST(HeadlessCli, SceneRunsForFrames) {
  EXPECT_EQ(RunPompom("--headless --scene Demo --frames 30").code, 0);
}

TEST(HeadlessCli, UnknownSceneListsTheScenesAndSuggestsTheNearest) {
  // One name is wrong only in its case, the other has two letters swapped; both must lead to Demo.
  const struct {
    const char* typed;
    const char* suggestion;
  } cases[] = {{"demo", "did you mean 'Demo'?"}, {"Dmeo", "did you mean 'Demo'?"}};
  for (const auto& c : cases) {
    RunResult r = RunPompom(std::string("--headless --scene ") + c.typed + " --frames 3");
    EXPECT_EQ(r.code, 2) << c.typed;
    EXPECT_NE(r.output.find(std::string("there is no scene '") + c.typed + "'; " + c.suggestion),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Scenes: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" Demo"), std::string::npos) << r.output;
    // The unknown name must be reported as such, without a loading error beside it.
    EXPECT_EQ(r.output.find("couldn't be loaded"), std::string::npos) << r.output;
  }
}

TEST(HeadlessCli, SavedSoundSettingsAreAppliedAtTheNextStartNotBefore) {
  // What the mixer applies, not what the store holds: settings written behind the game's back wait for the
  // next start, where the game reads them before its first scene.
  auto script = WriteScript("sound", R"(scene GameScene
frames 3
set pref MusicVolume 0.25
set pref SoundMuted 1
expect volume music 1
expect muted false
restart
expect volume music 0.25
expect volume sfx 1
expect muted true
)");
  // Music must stay at 1 until the restart and then be 0.25. The effects volume, which the script
  // doesn't set, must still be 1, so the music setting has not spread to it.
  RunResult r = RunPompom("--headless --script " + script.string());
  EXPECT_EQ(r.code, 0) << r.output;
  std::filesystem::remove(script);
}

TEST(HeadlessCli, OutOfRangeNumbersSayTheRange) {
  // A negative number, a fraction and one too large for 32 bits: they must be refused with the
  // range and the typed text, not rounded or wrapped.
  const struct {
    const char* args;
    const char* range;
  } cases[] = {{"--frames -3", "a whole number from 0 to 2147483647, not '-3'"},
               {"--frames 2.5", "a whole number from 0 to 2147483647, not '2.5'"},
               {"--seed 99999999999", "a whole number from 0 to 4294967295, not '99999999999'"}};
  for (const auto& c : cases) {
    RunResult r = RunPompom(std::string("--headless --scene Demo ") + c.args);
    EXPECT_NE(r.code, 0) << c.args;
    EXPECT_NE(r.output.find(c.range), std::string::npos) << r.output;
  }
}

}  // namespace
