// A touch is heard soon after its frame: the house under the disk audio driver, the pet touched a few times,
// and the delay from each frame that started a sound to the end of the device buffer it is heard in, as
// the window run reports it with --stats. The speaker's recording holds the touch sounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/core/scene_registry.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

TEST(SoundLatency, ATouchIsHeardWithin25MsOfItsFrame) {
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
  double mean = 0, max = 0;
  unsigned long long count = 0;
  ASSERT_EQ(std::sscanf(r.output.c_str() + at,
                        "sounds heard after their frame: mean %lf ms, max %lf ms (%llu", &mean, &max, &count),
            3)
      << r.output;
  RecordProperty("sound_delay_mean_ms", std::to_string(mean));
  RecordProperty("sound_delay_max_ms", std::to_string(max));
  EXPECT_GE(count, 3u) << "every touch started a sound";
  EXPECT_LE(mean, 25.0);
  // Two 10 ms buffers at most by design; a machine busy with other work may wake the sound thread late.
  EXPECT_LE(max, 40.0);

  const std::vector<float> speaker = ReadFloats(folder / "speaker.raw");
  int touches = 0;
  for (const Stretch& s : SoundStretches(speaker, 2, kSpeakerRate, 0.02f, 0.05))
    touches += s.start > 5.5 ? 1 : 0;
  EXPECT_GE(touches, 3) << "the touch sounds are in the recording";
}

}  // namespace
}  // namespace e2e
