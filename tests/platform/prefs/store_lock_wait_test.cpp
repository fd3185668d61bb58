// The settings store's wait for another process's lock: on while the store's files change, over after two
// seconds in which nothing changed.
#include "platform/prefs/store_lock_wait.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/platform/prefs/prefs_fixture.h"

namespace platform {
namespace {

using prefs_detail::StoreLockWait;
using std::chrono::milliseconds;
using test::PrefsFileTest;

void Append(const std::filesystem::path& file) {
  std::ofstream(file, std::ios::app) << "x";
}

TEST_F(PrefsFileTest, TheLockWaitGoesOnWhileTheStoreChangesAndEndsTwoSecondsAfterItStops) {
  const auto db = dir_ / "prefs.db";
  Append(db);
  const StoreLockWait::Clock::time_point t0{};
  StoreLockWait wait(db);
  const struct {
    int attempt;
    int ms;
    const char* change;  // the file written just before, if any
    bool worth;
  } steps[] = {
      {0, 0, nullptr, true},
      {1, 1500, "prefs.db-wal", true},  // a commit
      {2, 3499, nullptr, true},
      {3, 4000, "prefs.db", true},  // a checkpoint
      {4, 5999, nullptr, true},
      {5, 6000, nullptr, false},
      // A new wait starts its two seconds afresh.
      {0, 9000, nullptr, true},
      {1, 10999, nullptr, true},
      {2, 11000, nullptr, false},
  };
  for (const auto& step : steps) {
    if (step.change) Append(dir_ / step.change);
    EXPECT_EQ(wait.WorthWaiting(step.attempt, t0 + milliseconds(step.ms)), step.worth)
        << "attempt " << step.attempt << " at " << step.ms << " ms";
  }
}

}  // namespace
}  // namespace platform
