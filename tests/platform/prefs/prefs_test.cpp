// The settings store's values: types and defaults, type mismatches, deletion, persistence across reopening,
// and a writer waiting for another that holds the lock, or giving up on one that does nothing with it.
#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>

#include "platform/core/engine.h"
#include "tests/platform/prefs/prefs_fixture.h"

namespace platform {
namespace {

using test::PrefsFileTest;

// Writes one value of each kind, including the awkward ones, and checks them (and the defaults) back.
void WriteSamples(Prefs& prefs) {
  prefs.SetInt("int", 42);
  // The two ends of the 32-bit range show a value that is narrowed or loses its sign on the way.
  prefs.SetInt("intMin", std::numeric_limits<std::int32_t>::min());
  prefs.SetInt("intMax", std::numeric_limits<std::int32_t>::max());
  prefs.SetFloat("float", 0.1f);
  prefs.SetFloat("floatInf", -std::numeric_limits<float>::infinity());
  // SQLite turns a NaN bound as a double into NULL, so this value does not survive a plain REAL
  // column.
  prefs.SetFloat("floatNaN", std::numeric_limits<float>::quiet_NaN());
  prefs.SetString("string", "Pompom ate 3 cakes");
  prefs.SetString("empty", "");
  // The length is given because a view built from the literal alone would stop at the zero byte.
  // The five are 'a', zero, 'b' and the two bytes of one UTF-8 letter.
  prefs.SetString("bytes", std::string_view("a\0b\xc3\xa9", 5));
  // The empty string is a key like the others, not an error.
  prefs.SetInt("", 7);
}

void ExpectSamples(const Prefs& prefs) {
  EXPECT_EQ(prefs.GetInt("int"), 42);
  EXPECT_EQ(prefs.GetInt("intMin"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(prefs.GetInt("intMax"), std::numeric_limits<std::int32_t>::max());
  // Exact equality is intended: a float widened to double and narrowed again is unchanged, so a
  // tolerance would only hide a loss.
  EXPECT_EQ(prefs.GetFloat("float"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("floatInf"), -std::numeric_limits<float>::infinity());
  // The default is an ordinary number, so a NaN that was lost or read as missing fails here.
  EXPECT_TRUE(std::isnan(prefs.GetFloat("floatNaN", 1.0f)));
  EXPECT_EQ(prefs.GetString("string"), "Pompom ate 3 cakes");
  EXPECT_TRUE(prefs.HasKey("empty"));
  // A default other than "" tells a stored empty string from an absent key.
  EXPECT_EQ(prefs.GetString("empty", "default"), "");
  EXPECT_EQ(prefs.GetString("bytes"), std::string_view("a\0b\xc3\xa9", 5));
  EXPECT_EQ(prefs.GetInt(""), 7);
}

TEST(PrefsStore, ValuesAndDefaultsByType) {
  Prefs prefs = Prefs::OpenInMemory();
  EXPECT_FALSE(prefs.IsPersistent());
  WriteSamples(prefs);
  ExpectSamples(prefs);

  EXPECT_EQ(prefs.GetInt("missing"), 0);
  EXPECT_EQ(prefs.GetInt("missing", -3), -3);
  EXPECT_EQ(prefs.GetFloat("missing"), 0.0f);
  EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(prefs.GetString("missing"), "");
  EXPECT_EQ(prefs.GetString("missing", "none"), "none");
  EXPECT_FALSE(prefs.HasKey("missing"));
}

TEST(PrefsStore, ReadingAnotherTypeGivesTheDefault) {
  Prefs prefs = Prefs::OpenInMemory();
  prefs.SetInt("coins", 12);
  // Numbers are not converted between types: the stored 12 does not come back as 12.0f, nor as
  // "12" on the next line.
  EXPECT_EQ(prefs.GetFloat("coins", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("coins", "x"), "x");

  // A Set of another type replaces the value and its type.
  prefs.SetString("coins", "12");
  // The text "12" is not parsed as a number either.
  EXPECT_EQ(prefs.GetInt("coins", -1), -1);
  EXPECT_EQ(prefs.GetString("coins"), "12");
  prefs.SetFloat("coins", 1.5f);
  EXPECT_EQ(prefs.GetString("coins", "x"), "x");
  EXPECT_EQ(prefs.GetInt("coins", -1), -1);
  EXPECT_EQ(prefs.GetFloat("coins"), 1.5f);
}

TEST(PrefsStore, DeleteKeyAndDeleteAll) {
  Prefs prefs = Prefs::OpenInMemory();
  prefs.SetInt("a", 1);
  prefs.SetString("b", "two");
  prefs.SetFloat("c", 3.0f);

  prefs.DeleteKey("a");
  // Deleting an absent key does nothing, and the checks after it show that the other keys stay.
  prefs.DeleteKey("never there");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("a", 9), 9);
  EXPECT_TRUE(prefs.HasKey("b"));

  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
  // The store must remain writable after DeleteAll, also for a key that was deleted before.
  prefs.SetInt("a", 4);
  EXPECT_EQ(prefs.GetInt("a"), 4);
}

TEST_F(PrefsFileTest, ValuesSurviveReopeningTheFile) {
  const auto file = dir_ / "prefs.db";
  {
    Prefs prefs = Prefs::OpenFile(file);
    EXPECT_TRUE(prefs.IsPersistent());
    WriteSamples(prefs);
    prefs.SetInt("deleted", 1);
    prefs.DeleteKey("deleted");
    // Written twice so that ExpectSamples, which wants 42, also proves that the later Set wins
    // after reopening.
    prefs.SetInt("int", 41);
    prefs.SetInt("int", 42);
  }
  Prefs prefs = Prefs::OpenFile(file);
  ExpectSamples(prefs);
  EXPECT_FALSE(prefs.HasKey("deleted"));

  prefs.DeleteAll();
  // `prefs` is still open, so the deletion must reach the file without waiting for the store to
  // close.
  Prefs reopened = Prefs::OpenFile(file);
  EXPECT_FALSE(reopened.HasKey("int"));
  EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(PrefsFileTest, AWriterWaitsWhileAnotherHoldsTheLock) {
  const auto file = dir_ / "prefs.db";
  Prefs prefs = Prefs::OpenFile(file);
  prefs.SetInt("coins", 5);

  // Another process's write transaction, finished a moment later: our write waits for it.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock now instead of at the first write, so it is already held when
  // SetInt runs below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // The lock is released from a second thread because the main one is blocked inside SetInt
  // meanwhile. The join must come before sqlite3_close, as the thread still uses the connection.
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  prefs.SetInt("coins", 6);
  release.join();
  sqlite3_close(other);

  EXPECT_FALSE(prefs.CannotSave());
  EXPECT_EQ(Prefs::OpenFile(file).GetInt("coins"), 6);
  // Waiting for the lock is normal operation, so it must not leave a warning behind.
  EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);
}

TEST_F(PrefsFileTest, ANewStoreOpenedWhileAnotherProcessWritesItWaitsToSwitchToItsLog) {
  const auto file = dir_ / "prefs.db";
  // Another process (a second run starting on the same new store) is writing the file it has just made: the
  // switch to write-ahead logging needs the file to itself, so the opening waits for that write to end.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  Prefs prefs = Prefs::OpenFile(file);
  release.join();
  sqlite3_close(other);

  EXPECT_TRUE(prefs.IsPersistent()) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  prefs.SetInt("coins", 6);
  EXPECT_EQ(Prefs::OpenFile(file).GetInt("coins"), 6);
}

TEST_F(PrefsFileTest, ALockHeldByAWriterThatWritesNothingFailsTheWriteAndSaysSo) {
  const auto file = dir_ / "prefs.db";
  Prefs prefs = Prefs::OpenFile(file);
  prefs.SetInt("coins", 5);
  // Another program's write transaction left open: the write gives up instead of stopping the game.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs.SetInt("coins", 6);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(prefs.CannotSave());
  EXPECT_EQ(prefs.GetInt("coins"), 6) << "kept for this run";
  EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
  EXPECT_EQ(Prefs::OpenFile(file).GetInt("coins"), 5);
}

TEST_F(PrefsFileTest, AnEngineKeepsItsStoreInItsDataDirectoryOrElseInMemory) {
  {
    // The scope ends the engine before the file is opened directly, which also pins the file name
    // "prefs.db" inside the data directory.
    Engine engine(EngineOptions{.dataDir = dir_});
    Prefs::Of(engine).SetInt("GameCoins", 5);
    EXPECT_TRUE(Prefs::Of(engine).IsPersistent());
  }
  EXPECT_EQ(Prefs::OpenFile(dir_ / "prefs.db").GetInt("GameCoins"), 5);
  Engine inMemory;
  EXPECT_FALSE(Prefs::Of(inMemory).IsPersistent());
}

}  // namespace
}  // namespace platform
