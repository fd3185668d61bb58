// The window and its data folder: a folder the game cannot write still shows the saved values and says once
// that changes cannot be saved (so does a puzzle save it may not replace), and a second window on the same
// folder says the game is already running.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "platform/render/png.h"
#include "tests/case_name.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DataFolder, WhatTheGameMayNotWriteIsReadAndTheWindowSaysOnceThatChangesAreNotSaved) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    // A first run, which saves `file` in the data folder; `protect` then keeps the game from writing it.
    const char* firstRun;
    const char* file;
    std::function<void(const fs::path& data)> protect;
    // Run unprivileged; it expects the notice.
    std::string script;
    // The one line that says why.
    const char* said;
    std::function<void(const TempFolder& folder, const fs::path& data)> check;
  };
  const std::string notice =
      "expect log \"Notice shown: Changes cannot be saved: they last until the game is closed\"\n";
  const Case cases[] = {
      {"a read-only folder", "scene Main\nframes 2\n", "prefs.db",
       [](const fs::path& data) { ASSERT_EQ(chmod(data.c_str(), 0555), 0); },
       "scene Main\n"
       "frames 3\n"
       "expect pref StateDog_0 2\n" +
           notice +
           "screenshot notice.png\n"
           "scene AdsTest\n"
           "frames 2\n"
           "tap @Clear\n"
           "frames 2\n"
           "scene Main\n"
           "frames 3\n",
       "cannot be written (the folder is read-only",
       [](const TempFolder& folder, const fs::path& data) {
         // Nothing was written into the folder.
         std::size_t files = 0;
         for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data)) ++files;
         EXPECT_EQ(files, 1u);
         // The notice is drawn: a dark pill at the bottom of the window.
         const std::optional<platform::Image> shot = platform::LoadPng(folder / "notice.png");
         ASSERT_TRUE(shot && !shot->empty());
         const platform::Rgba8 pill = shot->GetPixel(shot->width() / 4 + 10, shot->height() * 112 / 720);
         EXPECT_LT(pill.r + pill.g + pill.b, 3 * 90)
             << int(pill.r) << " " << int(pill.g) << " " << int(pill.b);
       }},
      {"a read-only puzzle save", "scene GameDrawLineMenu\nframes 2\n", "draw-lines.bin",
       [](const fs::path& data) { ASSERT_EQ(chmod((data / "draw-lines.bin").c_str(), 0444), 0); },
       "scene GameDrawLineMenu\nframes 3\n" + notice +
           "scene Games\nframes 2\nscene GameDrawLineMenu\nframes 3\n",
       "cannot be replaced", [](const TempFolder&, const fs::path&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder(test::CaseName(c.name));
    const fs::path data = folder / "data";
    const RunResult saved = RunPompom(folder, "--headless --data-dir " + data.string() + " --script " +
                                                  folder.Write("save.txt", c.firstRun).string());
    ASSERT_EQ(saved.code, 0) << saved.output;
    const std::string bytes = ReadFile(data / c.file);
    ASSERT_FALSE(bytes.empty());
    c.protect(data);
    const RunResult r = RunPompom(
        folder,
        "--data-dir " + data.string() + " --script " + folder.Write("protected.txt", c.script).string(), {},
        {}, {.unprivileged = true});
    chmod(data.c_str(), 0755);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("scenario passed"), std::string::npos) << r.output;
    EXPECT_EQ(Occurrences(r.output, "Notice shown:"), 1u) << r.output;
    EXPECT_EQ(Occurrences(r.output, c.said), 1u) << r.output;
    EXPECT_EQ(Occurrences(r.output, "[error]"), 0u) << r.output;
    EXPECT_TRUE(ReadFile(data / c.file) == bytes) << "the file was changed";
    c.check(folder, data);
  }
}

TEST(DataFolder, ASecondWindowOnTheSameFolderSaysTheGameIsRunningThereAndExits) {
  TempFolder folder("second-window");
  const std::filesystem::path data = folder / "data";
  const auto script = folder.Write("wait.txt", "scene Main\nseconds 3\n");
  FILE* first = popen(
      PompomCommand(folder, "--data-dir " + data.string() + " --script " + script.string()).c_str(), "r");
  ASSERT_NE(first, nullptr);
  // The first window holds the folder once its store is open.
  for (int i = 0; i < 200 && !std::filesystem::exists(data / "prefs.db"); ++i) usleep(10000);
  const RunResult second = RunPompom(folder, "--data-dir " + data.string() + " --script " + script.string());
  EXPECT_EQ(second.code, 1) << second.output;
  EXPECT_NE(second.output.find("Pompom is already running with the data folder " + data.string()),
            std::string::npos)
      << second.output;
  std::string firstOutput;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, first)) firstOutput += buffer;
  const int status = pclose(first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << firstOutput;
}

}  // namespace
}  // namespace e2e
