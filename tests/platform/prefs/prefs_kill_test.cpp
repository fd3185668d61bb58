// A writer killed at a random moment loses nothing whose Set had returned: a child process writes and
// reports each value after its Set returns, and the parent checks the file after SIGKILL.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/prefs.h"
#include "tests/platform/prefs/prefs_fixture.h"

namespace platform {
namespace {

using test::PrefsFileTest;

std::string ValueKey(std::int32_t i) {
  return "n" + std::to_string(i);
}

[[noreturn]] void RunWriter(const std::filesystem::path& file, std::int32_t first, int reportFd) {
  Prefs prefs = Prefs::OpenFile(file);
  for (std::int32_t i = first;; ++i) {
    prefs.SetInt(ValueKey(i), i);
    prefs.SetInt("k", i);
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
  }
}

// Reads every report available now, waiting up to `waitMs` for the first bytes. Returns the last whole
// report, or `last` when none came.
std::int32_t ReadReports(int fd, std::int32_t last, int waitMs) {
  std::int32_t buffer[1024];
  std::size_t bytes = 0;  // a report may arrive split across reads
  pollfd waiting{fd, POLLIN, 0};
  while (poll(&waiting, 1, waitMs) > 0) {
    const ssize_t n = read(fd, reinterpret_cast<char*>(buffer) + bytes, sizeof buffer - bytes);
    if (n <= 0) break;
    bytes += static_cast<std::size_t>(n);
    const std::size_t whole = bytes / sizeof(std::int32_t);
    if (whole > 0) last = buffer[whole - 1];
    bytes %= sizeof(std::int32_t);
    std::memmove(buffer, buffer + whole, bytes);
    waitMs = 0;
  }
  return last;
}

TEST_F(PrefsFileTest, AKilledWriterLosesNothingItReported) {
  const auto file = dir_ / "prefs.db";
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> runMs(2, 50);

  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    // No connection of ours is open across the fork.
    const std::int32_t first = Prefs::OpenFile(file).GetInt("k", -1) + 1;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunWriter(file, first, fds[1]);
    }
    close(fds[1]);

    std::int32_t last = ReadReports(fds[0], first - 1, 5000);
    ASSERT_GE(last, first) << "the writer never reported";
    std::this_thread::sleep_for(std::chrono::milliseconds(runMs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    last = ReadReports(fds[0], last, 1000);
    close(fds[0]);

    Prefs prefs = Prefs::OpenFile(file);
    ASSERT_TRUE(prefs.IsPersistent());
    EXPECT_GE(prefs.GetInt("k", -1), last);
    int missing = 0;
    for (std::int32_t i = first; i <= last; ++i) missing += prefs.GetInt(ValueKey(i), -1) == i ? 0 : 1;
    EXPECT_EQ(missing, 0) << "of " << last - first + 1 << " reported values";
  }
  EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace platform
