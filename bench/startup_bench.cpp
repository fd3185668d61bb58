// The built game's start as a whole process: a headless run into the living room for one frame, timed from
// the spawn to the exit, with the child's peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The process's own high-water mark of resident memory, in KiB; -1 when it cannot be read.
long HighWaterKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Waits for the child to exit, reading its peak while it stops on its way out: the kernel's count for a
// reaped child (wait4's ru_maxrss) starts at the spawner's own size, so it cannot show a smaller child.
bool WaitWithPeak(pid_t child, int& status, long& peakKiB) {
  while (waitpid(child, &status, 0) == child) {
    if (WIFEXITED(status) || WIFSIGNALED(status)) return true;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peakKiB = HighWaterKiB(child);
      ptrace(PTRACE_DETACH, child, nullptr, nullptr);
    } else {
      ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(static_cast<long>(WSTOPSIG(status))));
    }
  }
  return false;
}

void BM_HeadlessStartGameScene(benchmark::State& state) {
  char binary[] = POMPOM_BINARY;
  char headless[] = "--headless";
  char sceneFlag[] = "--scene";
  char scene[] = "GameScene";
  char framesFlag[] = "--frames";
  char frames[] = "1";
  char* argv[] = {binary, headless, sceneFlag, scene, framesFlag, frames, nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  std::vector<double> peakMiB;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, binary, &quiet, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    // Attached at once, long before a start that takes milliseconds reaches its exit.
    const bool traced =
        ptrace(PTRACE_SEIZE, child, nullptr, reinterpret_cast<void*>(long{PTRACE_O_TRACEEXIT})) == 0;
    int status = 0;
    long peakKiB = -1;
    const bool exited = WaitWithPeak(child, status, peakKiB);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!exited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game's run failed");
      break;
    }
    if (!traced || peakKiB < 0) {
      state.SkipWithError("cannot read the game's peak memory");
      break;
    }
    peakMiB.push_back(static_cast<double>(peakKiB) / 1024.0);
  }
  posix_spawn_file_actions_destroy(&quiet);
  if (peakMiB.empty()) return;
  std::nth_element(peakMiB.begin(), peakMiB.begin() + peakMiB.size() / 2, peakMiB.end());
  state.counters["peak_rss_MiB_median"] = peakMiB[peakMiB.size() / 2];
}
BENCHMARK(BM_HeadlessStartGameScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
