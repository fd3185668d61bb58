// The built game's window start as a whole process: the milliseconds from its start to the first frame on
// screen (the logo), as the game itself reports them with --stats, under the offscreen video driver.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Each iteration starts the game as a child process with its standard output on a pipe, reads the
// pipe to its end, waits for the exit and takes the time from the line the game printed. The
// benchmark's own clock is not used, so the cost of spawning and reading stays out of the result.
// The data folder, arguments and environment are made once before the loop, so runs after the
// first find the folder as the previous run left it.
extern char** environ;

namespace {

// What the child wrote to standard output, to its end.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  // read gives 0 only when every write end of the pipe is closed; an error, -1, also ends the loop
  // and keeps what was read so far.
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

void BM_WindowFirstFrame(benchmark::State& state) {
  char dirTemplate[] = "/tmp/pompom-window-start-XXXXXX";
  const char* dir = mkdtemp(dirTemplate);
  if (!dir) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  std::string dataDir = dir;
  char binary[] = POMPOM_BINARY;
  char dataFlag[] = "--data-dir";
  char framesFlag[] = "--frames";
  char frames[] = "1";
  char stats[] = "--stats";
  // These pointers lead into the local arrays and dataDir, which must stay alive and unchanged
  // while children are being spawned.
  char* argv[] = {binary, dataFlag, dataDir.data(), framesFlag, frames, stats, nullptr};
  std::vector<char*> env;
  std::string video = "SDL_VIDEODRIVER=offscreen";
  for (char** e = environ; *e; ++e) {
    // 16 is the length of "SDL_VIDEODRIVER=" with its equals sign. An inherited setting is left
    // out so the child finds just the offscreen one added below.
    if (std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0) env.push_back(*e);
  }
  env.push_back(video.data());
  env.push_back(nullptr);
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, binary, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go before reading, or ReadAll would wait forever
    // for an end that never comes.
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      state.SkipWithError("cannot start the game");
      break;
    }
    // Read first, wait second: a child with more output than the pipe holds would block in its
    // write and never exit.
    const std::string text = ReadAll(out[0]);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    constexpr const char* kLine = "first frame presented after ";
    const std::size_t at = text.find(kLine);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
      state.SkipWithError("the window did not open (no display or no OpenGL 3.3)");
      break;
    }
    // strtod stops at the first character that is not part of the number, and the benchmark wants
    // seconds: a reported 250 becomes 0.25.
    state.SetIterationTime(std::strtod(text.c_str() + at + std::strlen(kLine), nullptr) / 1000.0);
  }
  // The breaks above also arrive here, so a failed run removes its folder too; the error_code form
  // reports a failed removal without throwing.
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}
BENCHMARK(BM_WindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
