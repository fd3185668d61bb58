// The pompom executable in headless mode: scenario scripts and timed scene runs, with their exit codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct RunResult {
  int code;
  std::string output;
};

RunResult RunPompom(const std::string& args) {
  std::string command = std::string(POMPOM_BINARY) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 512> buffer;
  while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  int status = pipe ? pclose(pipe) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::filesystem::path WriteScript(const std::string& name, const std::string& text) {
  auto path = std::filesystem::temp_directory_path() / ("pompom-" + name + "-" + std::to_string(getpid()));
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
  auto script = WriteScript("fail", "scene Demo\nexpect scene Games\n");
  RunResult r = RunPompom("--headless --script " + script.string());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find(script.string() + ":2: expected scene 'Games'"), std::string::npos) << r.output;
  std::filesystem::remove(script);
}

TEST(HeadlessCli, SceneRunsForFramesAndUnknownScenesFail) {
  EXPECT_EQ(RunPompom("--headless --scene Demo --frames 30").code, 0);
  RunResult r = RunPompom("--headless --scene Nowhere --frames 3");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find("Scene 'Nowhere' couldn't be loaded"), std::string::npos) << r.output;
}

}  // namespace
