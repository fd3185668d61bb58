// The built game's start as a whole process: a headless run into the living room for one frame, timed from
// the spawn to the exit, with the child's peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <vector>

extern char** environ;

namespace {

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
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game's run failed");
      break;
    }
    peakMiB.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);
  }
  posix_spawn_file_actions_destroy(&quiet);
  if (peakMiB.empty()) return;
  std::nth_element(peakMiB.begin(), peakMiB.begin() + peakMiB.size() / 2, peakMiB.end());
  state.counters["peak_rss_MiB_median"] = peakMiB[peakMiB.size() / 2];
}
BENCHMARK(BM_HeadlessStartGameScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
