// Opening the settings file when it is damaged or its place is unusable: the old bytes are kept aside, the
// error is logged with both paths, and the game still gets a working store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/prefs/prefs.h"
#include "tests/platform/prefs/prefs_fixture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::PrefsFileTest;

// A path that cannot be opened gives an empty string, because the iterators are equal at once.
// Binary mode keeps the bytes exact for the comparisons below.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed when the
// statement ends, before a test opens the store on the same path.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The same count and seed give the same bytes on every call, so a test can rebuild the expected
// contents instead of keeping a copy.
std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// The files in `dir` whose names start with `prefix`, sorted.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  // Directory iteration has no defined order, and the tests index into this result.
  std::sort(found.begin(), found.end());
  return found;
}

// A real store of several pages, cut short.
void WriteTruncatedStore(const fs::path& file) {
  {
    Prefs prefs = Prefs::OpenFile(file);
    // About 60,000 bytes of values, so halving the file cuts off pages in use. The inner scope
    // closes the store before the file is resized.
    for (int i = 0; i < 300; ++i) prefs.SetString("key" + std::to_string(i), std::string(200, 'x'));
  }
  fs::resize_file(file, fs::file_size(file) / 2);
}

TEST_F(PrefsFileTest, ACorruptFileIsMovedAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    void (*damage)(const fs::path& file);
  };
  // One file that is garbage from its first byte and has a log beside it, and one that starts as a
  // genuine database but lacks its second half.
  const Case cases[] = {
      {"random bytes",
       [](const fs::path& file) {
         WriteFile(file, RandomBytes(8192, 7));
         WriteFile(file.string() + "-wal", RandomBytes(512, 8));
       }},
      {"truncated database", WriteTruncatedStore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = dir_ / c.name;
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    c.damage(file);
    // Both snapshots must be taken before OpenFile, which moves the files away. An empty `wal`
    // means there is no log to compare later.
    const std::string damaged = ReadFile(file);
    const std::string wal = fs::exists(file.string() + "-wal") ? ReadFile(file.string() + "-wal") : "";
    Log::Clear();

    Prefs prefs = Prefs::OpenFile(file);
    EXPECT_TRUE(prefs.IsPersistent());
    // "key0" is the first key the truncated store wrote, so its absence shows that the new store
    // is empty and not partly salvaged.
    EXPECT_FALSE(prefs.HasKey("key0"));

    // The database and its companions go aside together; SQLite may have made an -shm meanwhile.
    const std::vector<fs::path> aside = FilesStartingWith(dir, "prefs.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    // A name sorts before longer names that extend it, so the database comes first and its "-wal"
    // and "-shm" follow.
    const std::string moved = aside[0].string();
    EXPECT_EQ(ReadFile(moved), damaged);
    for (std::size_t i = 1; i < aside.size(); ++i) {
      EXPECT_TRUE(aside[i] == moved + "-wal" || aside[i] == moved + "-shm") << aside[i];
    }
    if (!wal.empty()) {
      EXPECT_EQ(ReadFile(moved + "-wal"), wal);
    }
    EXPECT_TRUE(ErrorMentions({file.string(), moved}));

    prefs.SetInt("coins", 3);
    // Read through a second connection while `prefs` is still open, so the value must already be
    // in the file.
    EXPECT_EQ(Prefs::OpenFile(file).GetInt("coins"), 3);
  }
}

TEST_F(PrefsFileTest, ASecondCorruptFileDoesNotReplaceTheFirst) {
  const fs::path file = dir_ / "prefs.db";
  WriteFile(file, RandomBytes(4096, 1));
  // The temporary store closes at the end of the statement, so the next write hits a file nobody
  // holds open.
  Prefs::OpenFile(file);
  WriteFile(file, RandomBytes(4096, 2));
  Prefs::OpenFile(file);

  const std::vector<fs::path> aside = FilesStartingWith(dir_, "prefs.db.corrupt-");
  // No "-wal" is planted here, so each of the two openings should leave exactly one file aside.
  ASSERT_EQ(aside.size(), 2u);
  // Same second: "<stamp>" then "<stamp>-1"; otherwise the stamps themselves sort in order.
  EXPECT_EQ(ReadFile(aside[0]), RandomBytes(4096, 1));
  EXPECT_EQ(ReadFile(aside[1]), RandomBytes(4096, 2));
}

TEST_F(PrefsFileTest, AMissingDirectoryIsCreated) {
  const fs::path file = dir_ / "data" / "pompom" / "prefs.db";
  Prefs::OpenFile(file).SetInt("coins", 10);
  EXPECT_TRUE(fs::is_directory(file.parent_path()));
  EXPECT_EQ(Prefs::OpenFile(file).GetInt("coins"), 10);
  EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(PrefsFileTest, AnUnusablePlaceFallsBackToMemory) {
  WriteFile(dir_ / "blocker", "a file where a directory should be");
  // The first path runs through a regular file, so its directories cannot be created. The second
  // is itself a directory, so it cannot be opened as a database.
  const fs::path cases[] = {dir_ / "blocker" / "sub" / "prefs.db", dir_};
  for (const fs::path& file : cases) {
    SCOPED_TRACE(file.string());
    Log::Clear();
    Prefs prefs = Prefs::OpenFile(file);
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(ErrorMentions({"kept in memory"}));
    prefs.SetInt("coins", 2);
    EXPECT_EQ(prefs.GetInt("coins"), 2);
  }
  // The fallback must not remove or overwrite what stands in the way.
  EXPECT_EQ(ReadFile(dir_ / "blocker"), "a file where a directory should be");
}

}  // namespace
}  // namespace platform
