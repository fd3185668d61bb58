// The puzzle's save file and the other files the game writes, in data folders a hostile or careless user
// left behind, with real permissions as an unprivileged user (tests/unprivileged.h). Each case: what the
// folder held, what the game says (one line, or none), whether the player is told that progress cannot be
// saved, and that nothing kept, linked to or not ours was changed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "minigames/drawline/progress_store.h"
#include "minigames/drawline/save_file.h"
#include "platform/core/log.h"
#include "platform/core/save_status.h"
#include "platform/core/wall_clock.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"
#include "shell/screenshot_panel.h"
#include "tests/minigames/drawline/save_dir.h"
#include "tests/unprivileged.h"

namespace GameDrawLine {
namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::LogLevel;
using platform::testing::Harness;
using platform::testing::HarnessOptions;

constexpr const char* kStamp = "20250303-100005";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Encoded(const std::vector<MissionData>& records) {
  const std::vector<std::uint8_t> bytes = save_file::EncodeBinary(records);
  return {bytes.begin(), bytes.end()};
}

bool HoldsASave(const fs::path& file) {
  std::string error;
  return test::ReadBinarySave(file, error).has_value();
}

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Names in `dir` that start with `prefix`.
std::set<std::string> Starting(const fs::path& dir, const std::string& prefix) {
  std::set<std::string> names;
  for (const std::string& name : Listing(dir)) {
    if (name.starts_with(prefix)) names.insert(name);
  }
  return names;
}

// A process id that no longer runs: a child that has exited and been reaped.
pid_t GonePid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A file outside the data folder that a planted link points at.
fs::path VictimOf(const fs::path& dir) {
  return dir.parent_path() / "victim";
}

// A link at the temporary name earlier versions wrote through, to a file outside the data folder.
std::function<void(const fs::path&, const ::test::Unprivileged&)> PlantLink(bool hard) {
  return [hard](const fs::path& dir, const ::test::Unprivileged&) {
    WriteFile(VictimOf(dir), "someone else's");
    if (hard) {
      fs::create_hard_link(VictimOf(dir), dir / "draw-lines.bin.tmp");
    } else {
      fs::create_symlink(VictimOf(dir), dir / "draw-lines.bin.tmp");
    }
  };
}

void VictimUntouched(const fs::path& dir, Harness&) {
  EXPECT_EQ(ReadFile(VictimOf(dir)), "someone else's");
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "draw-lines.bin.tmp"))) << "cleared as a stale temporary";
  EXPECT_EQ(fs::hard_link_count(dir / "draw-lines.bin"), 1u);
  EXPECT_TRUE(HoldsASave(dir / "draw-lines.bin"));
}

// A good save that the game finds with `mode`.
std::function<void(const fs::path&, const ::test::Unprivileged&)> SaveWithMode(unsigned mode) {
  return [mode](const fs::path& dir, const ::test::Unprivileged&) {
    WriteFile(dir / "draw-lines.bin", Encoded(test::Records()));
    ASSERT_EQ(chmod((dir / "draw-lines.bin").c_str(), mode), 0);
  };
}

// The save is as it was found, with its mode; nothing was kept aside and no temporary is left.
void SaveLeftAsItWas(const fs::path& dir, unsigned mode) {
  EXPECT_EQ(ModeOf(dir / "draw-lines.bin"), mode);
  ASSERT_EQ(chmod((dir / "draw-lines.bin").c_str(), 0400), 0);
  EXPECT_EQ(ReadFile(dir / "draw-lines.bin"), Encoded(test::Records()));
  EXPECT_TRUE(Starting(dir, "draw-lines.bin.").empty());
}

int LinesContaining(std::string_view part) {
  return static_cast<int>(
      std::count_if(Log::Lines().begin(), Log::Lines().end(), [&](const platform::LogLine& l) {
        return l.level != LogLevel::Info && l.text.find(part) != std::string::npos;
      }));
}

// Into the mission list (the save is read, and written when new), then a solved level (written again).
void PlayALevel(Harness& h) {
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameDrawLineMenu));
  ASSERT_TRUE(ProgressStore::instance);
  ProgressStore::instance->RecordLevelResult(1, 1, StarsNumber::TWO);
}

class SavePlaces : public ::test::UnprivilegedTest {};

TEST_F(SavePlaces, NothingKeptLinkedOrUnreadableIsLostAndThePlayerIsToldWhenProgressCannotBeSaved) {
  struct Case {
    const char* name;
    // Fills the data folder `dir` (made already, unless the case is about making it) before the game starts.
    std::function<void(const fs::path& dir, const ::test::Unprivileged& user)> prepare;
    bool canSave;
    // Part of the one warning or error line the case gives; none when null.
    const char* said;
    std::function<void(const fs::path& dir, Harness& h)> check;
    std::function<void(const fs::path& dir, Harness& h)> play = [](const fs::path&, Harness& h) {
      PlayALevel(h);
    };
    bool needsTwoUsers = false;
    bool makeFolder = true;
  };
  const Case cases[] = {
      {"a second unreadable save keeps the files kept aside before it",
       [](const fs::path& dir, const ::test::Unprivileged&) {
         WriteFile(dir / "draw-lines.bin.bad", "first");
         WriteFile(dir / ("draw-lines.bin.bad-" + std::string(kStamp)), "second");
         WriteFile(dir / "draw-lines.bin", "third");
       },
       true, "it is kept as",
       [](const fs::path& dir, Harness&) {
         EXPECT_EQ(ReadFile(dir / "draw-lines.bin.bad"), "first");
         EXPECT_EQ(ReadFile(dir / ("draw-lines.bin.bad-" + std::string(kStamp))), "second");
         EXPECT_EQ(ReadFile(dir / ("draw-lines.bin.bad-" + std::string(kStamp) + "-2")), "third");
         EXPECT_TRUE(HoldsASave(dir / "draw-lines.bin"));
       }},
      {"a folder where the old kept name was",
       [](const fs::path& dir, const ::test::Unprivileged&) {
         fs::create_directories(dir / "draw-lines.bin.bad" / "inside");
         WriteFile(dir / "draw-lines.bin", "not a save");
       },
       true, "it is kept as",
       [](const fs::path& dir, Harness&) {
         EXPECT_TRUE(fs::is_directory(dir / "draw-lines.bin.bad" / "inside"));
         EXPECT_EQ(ReadFile(dir / ("draw-lines.bin.bad-" + std::string(kStamp))), "not a save");
         EXPECT_TRUE(HoldsASave(dir / "draw-lines.bin"));
       }},
      {"as many files kept aside as are kept",
       [](const fs::path& dir, const ::test::Unprivileged&) {
         for (int k = 0; k < 10; ++k)
           WriteFile(dir / ("draw-lines.bin.bad-20250301-10000" + std::to_string(k)), "old");
         WriteFile(dir / "draw-lines.bin", "not a save");
       },
       false, "10 files are kept aside already",
       [](const fs::path& dir, Harness&) {
         EXPECT_EQ(ReadFile(dir / "draw-lines.bin"), "not a save");
         EXPECT_EQ(Starting(dir, "draw-lines.bin.bad").size(), 10u);
       }},
      {"a bad save that cannot be moved aside (another user's, in a shared folder)",
       [](const fs::path& dir, const ::test::Unprivileged& user) {
         const ::test::Unprivileged::AsRoot root(user);
         ASSERT_EQ(chmod(dir.c_str(), 01777), 0);
         ASSERT_EQ(chown(dir.c_str(), 0, 0), 0);
         WriteFile(dir / "draw-lines.bin", "not a save");
         ASSERT_EQ(chown((dir / "draw-lines.bin").c_str(), 0, 0), 0);
         ASSERT_EQ(chmod((dir / "draw-lines.bin").c_str(), 0644), 0);
       },
       false, "cannot be kept aside (Operation not permitted)",
       [](const fs::path& dir, Harness&) {
         EXPECT_EQ(ReadFile(dir / "draw-lines.bin"), "not a save");
         EXPECT_TRUE(Starting(dir, "draw-lines.bin.").empty()) << "no kept file, no temporary";
         EXPECT_EQ(Log::Contains(LogLevel::Error, "it is kept as"), false);
       },
       [](const fs::path&, Harness& h) { PlayALevel(h); }, true},
      {"a link at the temporary name of earlier versions", PlantLink(false), true, nullptr, VictimUntouched},
      {"a hard link at the temporary name of earlier versions", PlantLink(true), true, nullptr,
       VictimUntouched},
      {"a save that fails during the run", [](const fs::path&, const ::test::Unprivileged&) {}, false,
       "Cannot save",
       [](const fs::path& dir, Harness&) {
         std::string error;
         const auto records = test::ReadBinarySave(dir / "draw-lines.bin", error);
         ASSERT_TRUE(records) << "the save made on entering stays";
         EXPECT_EQ((*records)[0].levelsData[0].starsNumber, StarsNumber::ZERO);
         EXPECT_TRUE(Starting(dir, "draw-lines.bin.").empty());
       },
       [](const fs::path& dir, Harness& h) {
         ASSERT_TRUE(h.LoadScene(SceneNames::kGameDrawLineMenu));
         ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
         ProgressStore::instance->RecordLevelResult(1, 1, StarsNumber::TWO);
       }},
      {"a save the player cannot read", SaveWithMode(0), false,
       "cannot be read (cannot open: Permission denied)",
       [](const fs::path& dir, Harness&) { SaveLeftAsItWas(dir, 0); }},
      {"a read-only save", SaveWithMode(0444), false, "is read-only",
       [](const fs::path& dir, Harness&) {
         SaveLeftAsItWas(dir, 0444);
         // The saved progress is played on: the scene's own records keep the second mission's levels locked.
         EXPECT_FALSE(ProgressStore::instance->filterdMissionsData[1].levelsData[1].isLocked);
       }},
      {"temporaries of killed saves",
       [](const fs::path& dir, const ::test::Unprivileged&) {
         WriteFile(dir / ("draw-lines.bin.tmp-" + std::to_string(GonePid()) + "-Ab3dE9"), "killed");
         WriteFile(dir / "draw-lines.bin.tmp", "killed, earlier version");
         WriteFile(dir / ".write-test.part3", "killed, earlier version");
         WriteFile(dir / ("draw-lines.bin.tmp-" + std::to_string(getpid()) + "-Zz9yX1"), "still writing");
         WriteFile(dir / "notes.tmp", "the player's");
       },
       true, nullptr,
       [](const fs::path& dir, Harness&) {
         EXPECT_EQ(Starting(dir, "draw-lines.bin.tmp"),
                   std::set<std::string>{"draw-lines.bin.tmp-" + std::to_string(getpid()) + "-Zz9yX1"});
         EXPECT_FALSE(fs::exists(dir / ".write-test.part3"));
         EXPECT_EQ(ReadFile(dir / "notes.tmp"), "the player's");
       }},
      {"a data folder the game makes", [](const fs::path&, const ::test::Unprivileged&) {}, true, nullptr,
       [](const fs::path& dir, Harness& h) {
         ASSERT_TRUE(h.prefs().IsPersistent());
         EXPECT_EQ(ModeOf(dir.parent_path()), 0700u);
         EXPECT_EQ(ModeOf(dir), 0700u);
         EXPECT_EQ(ModeOf(dir / "prefs.db"), 0600u);
         EXPECT_EQ(ModeOf(dir / "draw-lines.bin"), 0600u);
       },
       [](const fs::path&, Harness& h) { PlayALevel(h); }, false, false},
      {"a picture",
       [](const fs::path& dir, const ::test::Unprivileged&) {
         fs::create_directories(dir / "files");
         WriteFile(dir / "files" / "Pompom_old.png.part2", "killed, earlier version");
       },
       true, nullptr,
       [](const fs::path& dir, Harness& h) {
         const std::string picture = h.FindObjectOfType<ScreenshotPanel>()->tempPath;
         EXPECT_EQ(fs::path(picture).parent_path(), dir / "files");
         EXPECT_EQ(ModeOf(picture), 0600u);
         EXPECT_EQ(Listing(dir / "files"), std::set<std::string>{fs::path(picture).filename().string()});
       },
       [](const fs::path&, Harness& h) {
         ASSERT_TRUE(h.LoadScene("GameScene"));
         h.StepSeconds(6);
         auto* shot = h.FindObjectOfType<ScreenshotPanel>();
         ASSERT_NE(shot, nullptr);
         shot->CaptureRenderTexture();
         shot->SaveScreenShot();
       }},
      // Last: before the readers refused FIFOs, opening one waited for a writer for ever.
      {"a save that is a FIFO",
       [](const fs::path& dir, const ::test::Unprivileged&) {
         ASSERT_EQ(mkfifo((dir / "draw-lines.bin").c_str(), 0600), 0);
       },
       false, "cannot be read (is a FIFO)",
       [](const fs::path& dir, Harness&) {
         EXPECT_TRUE(fs::is_fifo(dir / "draw-lines.bin"));
         EXPECT_TRUE(Starting(dir, "draw-lines.bin.").empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Another user's file needs root to set up: CI runs as root, a developer's run leaves the case out.
    if (c.needsTwoUsers && !user_.wasRoot()) continue;
    const fs::path dir = root_ / c.name / "data";
    if (c.makeFolder) fs::create_directories(dir);
    c.prepare(dir, user_);
    {
      Harness h{HarnessOptions{.dataDir = dir}};
      platform::WallClock::SetSource([] { return platform::LocalDateTime{2025, 3, 3, 10, 0, 5}; });
      c.play(dir, h);
      EXPECT_EQ(platform::SaveStatus::Of(h.engine()).CannotSave(), !c.canSave);
      if (c.said) {
        EXPECT_EQ(LinesContaining(c.said), 1) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
      }
      EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), c.said ? 1u : 0u)
          << (Log::Lines().empty() ? "" : Log::Lines().back().text);
      c.check(dir, h);
    }
    chmod(dir.c_str(), 0700);
  }
}

}  // namespace
}  // namespace GameDrawLine
