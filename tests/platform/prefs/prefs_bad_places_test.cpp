// The settings store on files it cannot write or must not touch, with real permissions, as an unprivileged
// user (tests/unprivileged.h). Each case: the values are read where they can be, changes stay in memory for
// the run, the player is told once, and nothing is left behind or changed in a file that is not ours.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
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

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "tests/unprivileged.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Puts a settings store in places where saving fails, then checks what the player can still read,
// what the log says and what is left on disk. Table-driven tests prepare a folder, record its
// contents, open the store, change values and compare the folder afterwards. Limits that bind a
// whole process are set in a forked child, which reports through its exit code. The last test has
// several processes write one store at the same time.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set makes the comparison independent of the order in which the directory is read. Comparing
// whole listings also catches side files such as "-wal" that appear or vanish.
std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// The store closes when `prefs` goes out of scope, so callers can change permissions on a finished
// file. The cases with readable values expect exactly these two.
void SaveValues(const fs::path& file) {
  Prefs prefs = Prefs::OpenFile(file);
  prefs.SetInt("StateDog_0", 2);
  prefs.SetString("name", "Pom");
}

// Another program's database: valid SQLite, not ours.
void WriteForeign(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// The ASSERT macros return from the enclosing function without a value, so helpers that use them
// must return void.
void Chmod(const fs::path& path, mode_t mode) {
  ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

int LinesContaining(LogLevel level, std::string_view part) {
  return static_cast<int>(std::count_if(Log::Lines().begin(), Log::Lines().end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(part) != std::string::npos;
  }));
}

// Runs `body` in a child process that exits with its result: for limits that hold for a whole process.
int InChild(const std::function<int()>& body) {
  // The child works on a copy of the parent's memory, so its log lines and failed expectations
  // never reach the parent; the exit code is all that comes back.
  const pid_t child = fork();
  if (child == 0) {
    Log::SetEcho(false);
    // The body's locals are destroyed before _exit runs, so a store opened inside it is closed
    // normally. _exit then skips the exit handlers and stdio buffers copied from the test runner.
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal gives 128 plus the signal's number, which keeps it apart from the
  // small codes that the bodies return.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Permission bits do not hold root back, so the read-only cases need the fixture's unprivileged
// user. The fixture also supplies `root_`, under which the tests make their files.
class PrefsBadPlaces : public test::UnprivilegedTest {};

TEST_F(PrefsBadPlaces, ValuesAreReadChangesKeptForTheRunAndNothingIsTouched) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir, const fs::path& file)> prepare;
    bool valuesRead;
    LogLevel level;
    const char* message;  // part of the one line that tells
  };
  const Case cases[] = {
      {"read-only folder",
       [](const fs::path& dir, const fs::path& file) {
         SaveValues(file);
         // The folder is closed last, because the store has to be written first. Without write
         // permission on it, SQLite cannot create its journal or log files there, even though the
         // database file itself is still writable.
         Chmod(dir, 0555);
       },
       true, LogLevel::Warning,
       "cannot be written (the folder is read-only (Permission denied)); the saved values are read"},
      {"read-only folder with the log of a killed run",
       [](const fs::path& dir, const fs::path& file) {
         // A run killed before it closed the store leaves committed values in the write-ahead log only.
         const pid_t child = fork();
         if (child == 0) {
           Log::SetEcho(false);
           Prefs prefs = Prefs::OpenFile(file);
           prefs.SetInt("StateDog_0", 2);
           prefs.SetString("name", "Pom");
           // _exit runs no destructor, so the store is never closed and SQLite does not fold the
           // log into the main file. The exit code confirms that the log holds something;
           // otherwise the case would not test reading from it.
           _exit(fs::file_size(file.string() + "-wal") > 0 ? 0 : 1);
         }
         int status = 0;
         ASSERT_EQ(waitpid(child, &status, 0), child);
         ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no log was left";
         Chmod(dir, 0555);
       },
       true, LogLevel::Warning, "the saved values are read"},
      {"read-only file in a writable folder",
       [](const fs::path&, const fs::path& file) {
         SaveValues(file);
         Chmod(file, 0444);
       },
       true, LogLevel::Warning, "prefs.db' is read-only (Permission denied)); the saved values are read"},
      {"read-only folder and no store yet", [](const fs::path& dir, const fs::path&) { Chmod(dir, 0555); },
       false, LogLevel::Warning, "cannot be created (the folder is read-only"},
      {"another program's database",
       [](const fs::path&, const fs::path& file) {
         WriteForeign(file, "CREATE TABLE users (name TEXT); INSERT INTO users VALUES ('ann')");
       },
       false, LogLevel::Error, "is not a settings store (it holds users); it is left untouched"},
      {"a 'prefs' table of another program",
       [](const fs::path&, const fs::path& file) {
         WriteForeign(file,
                      "CREATE TABLE prefs (id INTEGER, colour TEXT); INSERT INTO prefs VALUES (1, 'red')");
       },
       false, LogLevel::Error, "its 'prefs' table has the columns id,colour); it is left untouched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = root_ / c.name;
    // The case name is also the folder name, so names must be unique and contain no slash.
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    c.prepare(dir, file);
    // Taken after the preparation and before the store is opened, so that opening, changing and
    // closing are all covered. With no file yet, `bytes` stays empty and the content check below
    // is skipped.
    const std::set<std::string> before = Listing(dir);
    const std::string bytes = fs::exists(file) ? ReadFile(file) : "";
    // Drops lines from earlier cases, as the counts below must cover this store alone.
    Log::Clear();
    {
      // The inner scope closes the store before the folder is compared, so whatever closing does
      // is checked too.
      Prefs prefs = Prefs::OpenFile(file);
      EXPECT_TRUE(prefs.CannotSave());
      EXPECT_EQ(prefs.GetInt("StateDog_0"), c.valuesRead ? 2 : 0);
      EXPECT_EQ(prefs.GetString("name"), c.valuesRead ? "Pom" : "");
      // An overwrite, a new key and a deletion: the values in memory must win over those read from
      // the file.
      prefs.SetInt("StateDog_0", 3);
      prefs.SetInt("coins", 10);
      prefs.DeleteKey("name");
      EXPECT_EQ(prefs.GetInt("StateDog_0"), 3);
      EXPECT_EQ(prefs.GetInt("coins"), 10);
      EXPECT_FALSE(prefs.HasKey("name"));
    }
    EXPECT_EQ(LinesContaining(c.level, c.message), 1)
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    // Three changes follow the failed open, and none of them may add another warning or error.
    EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 1u);
    EXPECT_EQ(Listing(dir), before);
    if (!bytes.empty()) {
      // EXPECT_TRUE keeps a failure from printing two binary files, as EXPECT_EQ would.
      EXPECT_TRUE(ReadFile(file) == bytes) << "the file was changed";
    }
  }
}

TEST_F(PrefsBadPlaces, AFileSizeLimitFailsTheWriteInsteadOfKillingTheGame) {
  const fs::path file = root_ / "prefs.db";
  SaveValues(file);
  const int result = InChild([&] {
    // Both the soft and the hard limit are lowered, and an unprivileged process cannot raise the
    // hard one again, so this must happen in a child.
    const rlimit limit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    Prefs prefs = Prefs::OpenFile(file);
    if (prefs.CannotSave()) return 11;
    // The values come to 100 * 4096 bytes, 400 KiB, against 64 KiB for any one file, so a write
    // must fail on the way. "big99" comes after that point and is still readable from memory.
    for (int i = 0; i < 100; ++i) prefs.SetString("big" + std::to_string(i), std::string(4096, 'x'));
    if (!prefs.CannotSave() || prefs.GetString("big99").size() != 4096) return 12;
    return LinesContaining(LogLevel::Warning, "changes are kept for this run only") == 1 ? 0 : 13;
  });
  EXPECT_EQ(result, 0) << "128 + 25 is SIGXFSZ";
  // What was saved before the limit is still there.
  EXPECT_EQ(Prefs::OpenFile(file).GetInt("StateDog_0"), 2);
}

TEST_F(PrefsBadPlaces, AStoreThatIsNoFileOrCannotBeMadeIsLeftAsItWasAndTheRealCauseIsSaid) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file)> prepare;
    // The settings file may grow to this many bytes (RLIMIT_FSIZE), or as far as it likes when negative.
    long fileSizeLimit;
    const char* message;  // part of the one error line
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, -1,
       "prefs.db' is a FIFO"},
      {"a FIFO for its log",
       [](const fs::path& file) { ASSERT_EQ(mkfifo((file.string() + "-wal").c_str(), 0600), 0); }, -1,
       "prefs.db-wal' is a FIFO"},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, -1, "prefs.db' is a directory"},
      {"a fresh store under a file size limit", [](const fs::path&) {}, 0, "(File too large)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = root_ / c.name;
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    c.prepare(file);
    const std::set<std::string> before = Listing(dir);
    const int result = InChild([&] {
      Log::Clear();
      // Zero is a real limit here, under which no file can receive a single byte; a negative value
      // leaves the process unlimited.
      if (c.fileSizeLimit >= 0) {
        const rlimit limit{static_cast<rlim_t>(c.fileSizeLimit), static_cast<rlim_t>(c.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
      }
      Prefs prefs = Prefs::OpenFile(file);
      if (!prefs.CannotSave()) return 11;
      prefs.SetInt("coins", 10);
      if (prefs.GetInt("coins") != 10) return 12;
      if (LinesContaining(LogLevel::Error, c.message) != 1) return 13;
      // A "no such table" error would be a later consequence of the store not being made, not the
      // cause the player needs.
      if (LinesContaining(LogLevel::Error, "no such table") != 0) return 14;
      return Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error) == 1 ? 0 : 15;
    });
    EXPECT_EQ(result, 0) << "11: it claims to save, 13: not said once, 14: the wrong cause, 15: said more";
    EXPECT_EQ(Listing(dir), before) << "nothing is left behind";
  }
}

TEST_F(PrefsBadPlaces, ProcessesWritingOneStoreAllLand) {
  const fs::path file = root_ / "prefs.db";
  constexpr int kWriters = 4;
  constexpr int kValues = 1500;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    // Forked before this process opens the store, since an SQLite connection must not be carried
    // across a fork. Each writer opens its own.
    const pid_t child = fork();
    if (child == 0) {
      Log::SetEcho(false);
      Prefs prefs = Prefs::OpenFile(file);
      // The writer's number is part of the key, as in "w2-17", so no writer overwrites another and
      // all 4 * 1500 = 6000 keys must exist at the end.
      for (int i = 0; i < kValues; ++i) prefs.SetInt("w" + std::to_string(w) + "-" + std::to_string(i), i);
      // The store is still open here and _exit does not close it, so the values must already have
      // been committed by SetInt.
      _exit(prefs.IsPersistent() && !prefs.CannotSave() ? 0 : 1);
    }
    children.push_back(child);
  }
  // All the writers have to finish before the store is reopened and its keys are checked.
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer dropped a value";
  }
  Prefs prefs = Prefs::OpenFile(file);
  for (int w = 0; w < kWriters; ++w) {
    for (int i = 0; i < kValues; ++i)
      ASSERT_TRUE(prefs.HasKey("w" + std::to_string(w) + "-" + std::to_string(i)));
  }
}

}  // namespace
}  // namespace platform
