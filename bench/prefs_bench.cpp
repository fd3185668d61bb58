// Cost of one committed settings write on a real file: what a Set costs the frame that makes it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/prefs/prefs.h"

namespace {

void BM_PrefsSetInt(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "pompom-prefs-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("could not create a temporary directory");
    return;
  }
  {
    platform::Prefs prefs = platform::Prefs::OpenFile(std::filesystem::path(dir) / "prefs.db");
    if (!prefs.IsPersistent()) state.SkipWithError("the settings store fell back to memory");
    std::int32_t value = 0;
    for (auto _ : state) prefs.SetInt("coins", ++value);
    benchmark::DoNotOptimize(prefs.GetInt("coins"));
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_PrefsSetInt);

}  // namespace
