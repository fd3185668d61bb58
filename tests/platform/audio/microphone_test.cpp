// The microphone: devices, WAV feeds arriving sample-exact at the recording rate, looping and one-shot
// buffers, and the room clock that runs while nothing records.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/audio/microphone.h"
#include "platform/audio/simulated_capture_source.h"
#include "platform/audio/wav.h"
#include "tests/platform/audio/audio_test_util.h"

namespace platform {
namespace {

using testing::Harness;

// One period of the test feed: values a 16-bit WAV file holds exactly.
constexpr std::array<float, 8> kPattern{0, 0.5f, 0.25f, -0.25f, -0.5f, 0.125f, 0.75f, -0.75f};

// Each test gets its own engine; mic is declared after h because its initializer calls into h.
class AudioMicrophone : public ::testing::Test {
 protected:
  testing::Harness h;
  Microphone& mic = h.engine().System<Microphone>();
};

TEST_F(AudioMicrophone, WithoutACaptureSourceThereIsNoDevice) {
  mic.SetSource(nullptr);
  EXPECT_TRUE(mic.devices().empty());
  EXPECT_EQ(mic.Start("", true, 15, 10000), nullptr);
  EXPECT_TRUE(h.Logged("Microphone.Start: no capture device"));
  EXPECT_FALSE(mic.IsRecording(""));
  EXPECT_EQ(mic.GetPosition(""), 0);
}

TEST_F(AudioMicrophone, DevicesAreNamedAndTheEmptyNameIsTheDefault) {
  mic.simulated();
  ASSERT_EQ(mic.devices().size(), 1u);
  EXPECT_EQ(mic.Start("Other", true, 1, 1000), nullptr);
  EXPECT_TRUE(h.Logged("Microphone.Start: no capture device named 'Other'"));
  auto clip = mic.Start("", false, 2, 8000);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 16000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 8000);
  // Started by the empty name and asked for by the device's own: both reach the same recording.
  // Ending it by its own name likewise shows under the empty one.
  EXPECT_TRUE(mic.IsRecording(mic.devices()[0]));
  mic.End(mic.devices()[0]);
  EXPECT_FALSE(mic.IsRecording(""));
}

// A WAV file of one second at `rate` repeating kPattern, removed with this object.
class PatternWav {
 public:
  // The process id keeps test processes running side by side off each other's file; two objects of
  // the same rate in one process would share one.
  explicit PatternWav(int rate)
      : path_(std::filesystem::temp_directory_path() /
              ("pompom-mic-" + std::to_string(::getpid()) + "-" + std::to_string(rate) + ".wav")) {
    auto clip = AudioClip::Create("pattern", rate, 1, rate);
    std::vector<float> samples(static_cast<std::size_t>(rate));
    // SaveWav scales by 32767 and LoadWav by 32768: these come back as kPattern exactly.
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = kPattern[i % kPattern.size()] * 32768.0f / 32767.0f;
    clip->SetData(samples, 0);
    EXPECT_TRUE(SaveWav(path_, *clip));
  }
  ~PatternWav() { std::filesystem::remove(path_); }
  // A copy would remove the file while the other object still names it.
  PatternWav(const PatternWav&) = delete;
  PatternWav& operator=(const PatternWav&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Known recorded samples: the recording at sample `at` holds `value`.
struct KnownSample {
  int at;
  float value;
};

// Recorded sample i lies at i * wavRate / recordRate in the file. From 44100 to 10000, sample 1 is
// at 4.41, between -0.5 and 0.125, so it is -0.5 + 0.41 * 0.625 = -0.24375. From 10000 to 20000,
// sample 19999 is at 9999.5, halfway from the last -0.75 to silence: -0.375.
struct ResampleCase {
  const char* name;
  int wavRate;
  int recordRate;
  std::vector<KnownSample> known;
};

// The feed is heard at the recording rate, sample by sample, with straight lines between the file's samples
// and silence after its last one (the values worked out by hand from kPattern).
TEST(AudioMicrophoneFeed, WavFeedArrivesSampleExactAtTheRecordingRate) {
  const ResampleCase cases[] = {
      {"same rate", 10000, 10000, {{0, 0}, {1, 0.5f}, {2, 0.25f}, {6, 0.75f}, {7, -0.75f}, {9999, -0.75f}}},
      {"half the rate takes every second sample",
       20000,
       10000,
       {{0, 0}, {1, 0.25f}, {2, -0.5f}, {3, 0.75f}, {4, 0}, {9999, 0.75f}}},
      {"twice the rate adds the midpoints",
       10000,
       20000,
       {{0, 0},
        {1, 0.25f},
        {2, 0.5f},
        {3, 0.375f},
        {5, 0},
        {7, -0.375f},
        {19997, 0},
        {19998, -0.75f},
        {19999, -0.375f}}},
      {"44.1 kHz down to 10 kHz",
       44100,
       10000,
       {{0, 0}, {1, -0.24375f}, {2, 0.41f}, {3, 0.26875f}, {9999, -0.3075f}}},
  };
  for (const ResampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    Microphone& m = h.engine().System<Microphone>();
    const PatternWav wav(c.wavRate);
    // The recording starts with no step after the feed does, so file sample 0 is recorded sample
    // 0.
    ASSERT_TRUE(m.simulated().PlayWav(wav.path()));
    // Two seconds of buffer for one second of feed: with only one, the position would have wrapped
    // to 0 at the check below.
    auto clip = m.Start("", true, 2, c.recordRate);
    h.Step(30);
    ASSERT_EQ(m.GetPosition(""), c.recordRate);
    const std::span<const float> got = clip->data();
    for (const KnownSample& k : c.known)
      EXPECT_NEAR(got[static_cast<std::size_t>(k.at)], k.value, 1e-6f) << k.at;
    h.Step(3);
    EXPECT_EQ(got[static_cast<std::size_t>(c.recordRate + 10)], 0.0f) << "silence after the file's end";
  }
}

TEST_F(AudioMicrophone, LoopingRecordingWrapsAtTheBufferEnd) {
  // The signal is its own time in seconds, so a recorded value tells when it was heard.
  mic.simulated().SetSignal([](double t) { return static_cast<float>(t); });
  auto clip = mic.Start("", true, 1, 1000);
  // 29 frames of 1/30 s at 1000 Hz are 966.67 samples, rounded to 967; the 30th frame fills the
  // buffer.
  h.Step(29);
  EXPECT_EQ(mic.GetPosition(""), 967);
  h.Step(1);
  EXPECT_EQ(mic.GetPosition(""), 0);
  h.engine().time.timeScale = 0;  // the microphone keeps the unscaled clock
  // Now 1.5 s in: 1500 samples in a buffer of 1000 leave the position at 500, so sample 499 is the
  // newest and 500 the oldest.
  h.Step(15);
  EXPECT_EQ(mic.GetPosition(""), 500);
  EXPECT_TRUE(mic.IsRecording(""));
  EXPECT_NEAR(clip->data()[0], 1.0f, 1e-6f) << "overwritten by the second pass";
  EXPECT_NEAR(clip->data()[499], 1.499f, 1e-6f);
  EXPECT_NEAR(clip->data()[500], 0.5f, 1e-6f) << "still the first pass";
}

TEST_F(AudioMicrophone, OneShotRecordingStopsAtTheBufferEnd) {
  mic.simulated().SetSignal([](double t) { return static_cast<float>(t); });
  auto clip = mic.Start("", false, 1, 1000);
  h.Step(29);
  EXPECT_TRUE(mic.IsRecording(""));
  h.Step(1);
  EXPECT_FALSE(mic.IsRecording(""));
  EXPECT_EQ(mic.GetPosition(""), 0);
  EXPECT_NEAR(clip->data()[999], 0.999f, 1e-6f);
  // Five more frames are about 167 samples; a recording that wrapped would put about 1.0 in sample
  // 0.
  h.Step(5);
  EXPECT_NEAR(clip->data()[0], 0.0f, 1e-6f) << "nothing writes after the end";
}

TEST_F(AudioMicrophone, TheRoomGoesOnWhileNothingRecordsAndPushedSamplesWait) {
  SimulatedCaptureSource& room = mic.simulated();
  room.SetSignal([](double t) { return static_cast<float>(t); });
  h.Step(15);
  const float pushed[] = {10.0f, 20.0f};
  room.Push(pushed);
  auto clip = mic.Start("", true, 1, 1000);
  h.Step(1);
  EXPECT_NEAR(clip->data()[0], 10.5f, 1e-6f) << "the signal is half a second in; a pushed sample on top";
  // The wider tolerance allows for floats near 20 being about 2e-6 apart.
  EXPECT_NEAR(clip->data()[1], 20.501f, 1e-5f);
  EXPECT_NEAR(clip->data()[2], 0.502f, 1e-6f);
  EXPECT_EQ(room.pendingSamples(), 0u);
}

TEST(AudioMicrophoneClock, RecordingAtAFrameTimeThatDoesNotDivideTheRateStaysSampleExact) {
  testing::Harness odd(testing::HarnessOptions{.frameTime = 1.0 / 60.0 + 0.0007});
  Microphone& m = odd.engine().System<Microphone>();
  m.simulated();
  // 600 frames last about 10.42 s, so the 15 s buffer does not wrap and the position is the whole
  // count.
  m.Start("", true, 15, 10000);
  const int frames = 600;
  // Each frame is about 173.67 samples. Rounding every frame to 174 on its own would run 200
  // samples ahead by the end, so the fraction has to carry over.
  odd.Step(frames);
  const double seconds = static_cast<double>(static_cast<float>(1.0 / 60.0 + 0.0007)) * frames;
  EXPECT_NEAR(m.GetPosition(""), std::round(seconds * 10000), 1);
}

// A device that says whether it is open and always hears a loud room.
class LoudDevice final : public CaptureSource {
 public:
  // The span views names_, so it is good only while the device lives.
  std::span<const std::string> devices() const override { return names_; }
  bool Open(std::string_view, int) override { return open = true; }
  void Close() override { open = false; }
  void Read(std::span<float> out, int) override { std::fill(out.begin(), out.end(), 0.9f); }
  bool open = false;

 private:
  std::string names_[1] = {"Desk"};
};

TEST_F(AudioMicrophone, TurnedOffItClosesTheDeviceAndRecordsSilenceUntilTurnedOn) {
  LoudDevice& device = mic.SetSource(std::make_unique<LoudDevice>());
  auto clip = mic.Start("", true, 1, 1000);
  // Three frames are 100 samples, so sample 50 is in the loud part and, after three more, sample
  // 150 is in the silent one.
  h.Step(3);
  EXPECT_TRUE(device.open);
  EXPECT_NEAR(clip->data()[50], 0.9f, 1e-6f);
  // Closing takes effect within the call, before any step.
  mic.SetEnabled(false);
  EXPECT_FALSE(device.open);
  h.Step(3);
  EXPECT_TRUE(mic.IsRecording("")) << "the recording goes on, in silence";
  EXPECT_EQ(mic.GetPosition(""), 200);
  EXPECT_EQ(clip->data()[150], 0.0f);
  // A recording started while off does not open the device either.
  auto second = mic.Start("", false, 1, 1000);
  EXPECT_FALSE(device.open);
  h.Step(1);
  EXPECT_EQ(second->data()[10], 0.0f);
  mic.SetEnabled(true);
  EXPECT_TRUE(device.open);
  // The frame before wrote about 33 silent samples; this one reaches about 67, so sample 50 was
  // read after the device came back.
  h.Step(1);
  EXPECT_NEAR(second->data()[50], 0.9f, 1e-6f);
  mic.End("");
  EXPECT_FALSE(device.open);
}

}  // namespace
}  // namespace platform
