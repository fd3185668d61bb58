// Touches are heard: the house under the disk audio driver, the pet touched a few times; the window run
// reports the frames that started sounds with --stats, and the speaker's recording holds the touch sounds.
// How soon they are heard depends on the machine's load: that figure is bench/sound_latency_bench.cpp's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/core/scene_registry.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

TEST(SoundLatency, EveryTouchIsHeard) {
  if (!platform::SceneRegistry::Global().Has("GameScene")) GTEST_SKIP() << "the house is not built yet";
  TempFolder folder("latency");
  const auto script = folder.Write("touch.txt",
                                   "scene GameScene\n"
                                   "seconds 6\n"
                                   "tap @Head\n"
                                   "seconds 1.5\n"
                                   "tap @Belly\n"
                                   "seconds 1.5\n"
                                   "tap @Head\n"
                                   "seconds 1.5\n");
  const RunResult r = RunPompom(folder, "--stats --script " + script.string());
  ASSERT_EQ(r.code, 0) << r.output;
  const std::size_t at = r.output.find("sounds heard after their frame:");
  ASSERT_NE(at, std::string::npos) << r.output;
  unsigned long long count = 0;
  ASSERT_EQ(std::sscanf(r.output.c_str() + at,
                        "sounds heard after their frame: mean %*f ms, max %*f ms (%llu", &count),
            1)
      << r.output;
  EXPECT_GE(count, 3u) << "every touch started a sound";

  const std::vector<float> speaker = ReadFloats(folder / "speaker.raw");
  int touches = 0;
  // The house's greeting is over within its first second; the touches come after six seconds of play, or
  // a little less of recording when a busy machine wakes the sound thread late.
  for (const Stretch& s : SoundStretches(speaker, 2, kSpeakerRate, 0.02f, 0.05))
    touches += s.start > 2.0 ? 1 : 0;
  EXPECT_GE(touches, 3) << "the touch sounds are in the recording";
}

}  // namespace
}  // namespace e2e
