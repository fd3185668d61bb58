// Clip sample access: offsets and reads that wrap past the end, as the microphone's looping clips need.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Small clips are filled through SetData and read back through GetData or the raw data, which
// shows how an offset maps to a sample and where it wraps. Refused arguments give false or a null
// clip.
TEST(AudioClip, ReadsAndWritesWrapAtTheEnd) {
  auto clip = AudioClip::Create("loop", 5, 1, 1000);
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length(), 0.005f);
  const float written[] = {1, 2, 3};
  // Starting at index 4 of 5, the 1 lands in the last slot and 2 and 3 wrap to indices 0 and 1.
  ASSERT_TRUE(clip->SetData(written, 4));
  EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()),
            (std::vector<float>{2, 3, 0, 0, 1}));
  std::vector<float> read(7);
  // Offset -1 means the last sample. Seven values from a clip of five also repeat its beginning.
  ASSERT_TRUE(clip->GetData(read, -1));
  EXPECT_EQ(read, (std::vector<float>{1, 2, 3, 0, 0, 1, 2}));
}

TEST(AudioClip, StereoOffsetsCountFramesAndPartialFramesAreRefused) {
  auto clip = AudioClip::Create("stereo", 3, 2, 1000);
  const float frame[] = {0.5f, -0.5f};
  // Offset 2 counts frames, so with two channels the data starts at index 4.
  ASSERT_TRUE(clip->SetData(frame, 2));
  EXPECT_EQ(clip->data()[4], 0.5f);
  EXPECT_EQ(clip->data()[5], -0.5f);
  float odd[3];
  EXPECT_FALSE(clip->GetData(odd, 0));
  EXPECT_EQ(AudioClip::Create("none", 0, 1, 1000), nullptr);
  EXPECT_EQ(AudioClip::Create("surround", 10, 6, 1000), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Error,
                            "AudioClip.Create: bad clip 'surround' "
                            "(10 samples, 6 channels, 1000 Hz)"));
}

}  // namespace
}  // namespace platform
