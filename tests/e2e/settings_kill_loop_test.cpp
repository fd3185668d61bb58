// The game killed while it writes its settings, 200 times over: every value that was acknowledged (stored by
// an earlier round, or reported done by the game) is there afterwards, and the store always opens cleanly.
// Each round resets the start screen's first-run values, starts the game on a script whose first line is
// the start screen (which writes them), and kills it at a random moment: before its store is open, while it
// opens or recovers the last round's log, while it writes, or after.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

using platform::Log;
using platform::LogLevel;
using platform::Prefs;

// Starts the game; its standard output comes out of `*out`.
pid_t StartGame(const TempFolder& folder, const std::filesystem::path& script, int* out) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(fds[1], STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    if (chdir(folder.path().c_str()) != 0) _exit(120);
    const std::string data = (folder / "data").string();
    execl(POMPOM_BINARY, "pompom", "--headless", "--progress", "--data-dir", data.c_str(), "--script",
          script.c_str(), static_cast<char*>(nullptr));
    _exit(121);
  }
  close(fds[1]);
  *out = fds[0];
  return child;
}

// Everything readable from `fd` within `ms` milliseconds.
void ReadFor(int fd, int ms, std::string& into) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  char buffer[256];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) return;
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(left)) <= 0) return;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    into.append(buffer, static_cast<std::size_t>(n));
  }
}

TEST(SettingsKillLoop, AKilledGameLosesNoAcknowledgedValue) {
  TempFolder folder("kill-loop");
  const std::filesystem::path store = folder / "data" / "prefs.db";
  const auto script = folder.Write("writes.txt",
                                   "scene Main\n"  // the start screen stores the first-run values
                                   "frames 2\n"
                                   "scene Logo\n"
                                   "frames 2\n"
                                   "scene Main\n"
                                   "seconds 86400\n");
  // How long the game takes to its first acknowledged write on this machine and build: the kills are
  // spread over twice that.
  int firstWriteMs = 0;
  {
    int out = -1;
    const pid_t game = StartGame(folder, script, &out);
    ASSERT_GT(game, 0);
    const auto start = std::chrono::steady_clock::now();
    std::string progress;
    while (!progress.starts_with("done 1\n") && firstWriteMs < 10000) {
      ReadFor(out, 5, progress);
      firstWriteMs = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
              .count());
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(out);
    ASSERT_LT(firstWriteMs, 10000) << "the game never wrote its first-run values";
  }
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<int> killAfterMs(0, 2 * firstWriteMs + 2);
  int acknowledged = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Log::Clear();
    {
      Prefs prefs = Prefs::OpenFile(store);
      ASSERT_TRUE(prefs.IsPersistent());
      ASSERT_FALSE(prefs.CannotSave());
      // Every earlier round's marker is still there.
      for (int r = 0; r < round; ++r) ASSERT_EQ(prefs.GetInt("round" + std::to_string(r), -1), r) << r;
      prefs.SetInt("round" + std::to_string(round), round);
      prefs.SetInt("StateDog_0", 0);
      prefs.DeleteKey("CurrentDog");
    }
    ASSERT_EQ(Log::Count(LogLevel::Error) + Log::Count(LogLevel::Warning), 0u) << Log::Lines().front().text;

    int out = -1;
    const pid_t game = StartGame(folder, script, &out);
    ASSERT_GT(game, 0);
    std::string progress;
    ReadFor(out, killAfterMs(rng), progress);
    kill(game, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ReadFor(out, 0, progress);
    close(out);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed: " << progress;

    Prefs after = Prefs::OpenFile(store);
    ASSERT_TRUE(after.IsPersistent());
    ASSERT_EQ(Log::Count(LogLevel::Error) + Log::Count(LogLevel::Warning), 0u) << Log::Lines().front().text;
    const bool firstRunDone = progress.starts_with("done 1\n");
    if (firstRunDone) {
      ++acknowledged;
      EXPECT_EQ(after.GetInt("StateDog_0"), 2);
      EXPECT_EQ(after.GetInt("CurrentDog", -1), 0);
    } else {
      // Not acknowledged: either state, but nothing else.
      const int state = after.GetInt("StateDog_0", -1);
      EXPECT_TRUE(state == 0 || state == 2) << state;
    }
  }
  // The kills landed on both sides of the write.
  EXPECT_GT(acknowledged, 20);
  EXPECT_LT(acknowledged, 180);
}

}  // namespace
}  // namespace e2e
