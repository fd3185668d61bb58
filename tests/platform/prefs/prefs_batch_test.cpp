// Batches: writes held together commit as one transaction, so a process that dies inside a batch leaves
// none of them, and one that finishes leaves all of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/prefs.h"
#include "tests/platform/prefs/prefs_fixture.h"

namespace platform {
namespace {

using test::PrefsFileTest;

// Runs `write` on the store in a child process that then dies at once, without any clean-up.
template <class Write>
void DieAfter(const std::filesystem::path& file, Write write) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Prefs prefs = Prefs::OpenFile(file);
    write(prefs);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
}

TEST_F(PrefsFileTest, ADeathInsideABatchKeepsNoneOfItsWrites) {
  const auto file = dir_ / "prefs.db";
  DieAfter(file, [](Prefs& prefs) {
    prefs.SetInt("GameCoins", 150);
    prefs.BeginBatch();
    prefs.SetInt("RivuvaUnlock", 1);
    prefs.SetInt("GameCoins", 50);
  });
  Prefs after = Prefs::OpenFile(file);
  EXPECT_EQ(after.GetInt("GameCoins", 0), 150);
  EXPECT_FALSE(after.HasKey("RivuvaUnlock"));
}

TEST_F(PrefsFileTest, ACommittedBatchKeepsAllItsWritesAndNests) {
  const auto file = dir_ / "prefs.db";
  DieAfter(file, [](Prefs& prefs) {
    PrefsBatch outer(prefs);
    prefs.SetInt("RivuvaUnlock", 1);
    {
      PrefsBatch inner(prefs);
      prefs.SetInt("GameCoins", 50);
    }
    prefs.SetInt("CurrentPlayer", 1);
  });
  Prefs after = Prefs::OpenFile(file);
  EXPECT_EQ(after.GetInt("RivuvaUnlock", 0), 1);
  EXPECT_EQ(after.GetInt("GameCoins", 0), 50);
  EXPECT_EQ(after.GetInt("CurrentPlayer", 0), 1);
}

TEST(PrefsBatch, AnUnmatchedCommitIsALoggedErrorAndMemoryStoresStillWrite) {
  Prefs prefs = Prefs::OpenInMemory();
  prefs.CommitBatch();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Prefs: CommitBatch without BeginBatch"));
  {
    PrefsBatch batch(prefs);
    prefs.SetInt("a", 1);
    EXPECT_EQ(prefs.GetInt("a", 0), 1) << "reads see the batch's own writes";
  }
  EXPECT_EQ(prefs.GetInt("a", 0), 1);
}

// The browser copies the file to its storage after each commit: a batch is one commit, as is every other
// change; a write that never reached the file is none.
TEST_F(PrefsFileTest, CommitsCountEachChangeAndEachOutermostBatchOnce) {
  Prefs prefs = Prefs::OpenFile(dir_ / "prefs.db");
  EXPECT_EQ(prefs.commits(), 0u);
  prefs.SetInt("GameCoins", 10);
  prefs.SetString("name", "Pom");
  EXPECT_EQ(prefs.commits(), 2u);
  {
    PrefsBatch outer(prefs);
    prefs.SetInt("GameCoins", 20);
    {
      PrefsBatch inner(prefs);
      prefs.SetFloat("volume", 0.5f);
    }
    prefs.DeleteKey("name");
    EXPECT_EQ(prefs.commits(), 2u) << "nothing is committed inside a batch";
  }
  EXPECT_EQ(prefs.commits(), 3u);
  prefs.DeleteAll();
  EXPECT_EQ(prefs.commits(), 4u);
}

}  // namespace
}  // namespace platform
