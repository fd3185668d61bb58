// What the mixer renders: resampling by pitch and clip rate, interpolation, gains, channels, the clip guard,
// and how many frames each engine frame pushes.
#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/synth.h"
#include "tests/case_name.h"
#include "tests/platform/audio/audio_test_util.h"

namespace platform {
namespace {

using test::AudioFixture;
using test::Peak;
using test::RisingCrossings;

// Plays clips through the audio system into a device that keeps its output in memory, then
// measures that output as interleaved stereo. Tests either step whole engine frames of 1470 output
// frames each, or call Render directly when they need an exact number. Output piles up from one
// step to the next, so a test that measures in stages clears it in between. The last test uses a
// device that only counts frames, to check the pacing.
class AudioMixer : public AudioFixture {
 protected:
  // Plays the source for one second (30 frames) and returns the output.
  std::span<const float> PlayOneSecond() {
    // The returned span views the output's own storage, so it must be used before more sound is
    // rendered or the samples are cleared.
    source.Play();
    h.Step(30);
    return output.samples;
  }
};

// The expected frequency is 441 * pitch whatever the clip's rate: a pitch of 1.5 gives 661.5,
// listed as 661 and matched within 1.
struct RateCase {
  float pitch;
  int clipRate;
  int expectedHz;
};

class AudioMixerRate : public AudioMixer, public ::testing::WithParamInterface<RateCase> {};

TEST_P(AudioMixerRate, SineComesOutAtPitchTimesItsFrequency) {
  const RateCase c = GetParam();
  source.clip = synth::Tone(synth::Waveform::Sine, 441, 2.0f, 0.5f, c.clipRate);
  // At pitch 2 one second of output uses up the whole 2 s clip; looping keeps the source from
  // running dry.
  source.loop = true;
  source.pitch = c.pitch;
  std::span<const float> out = PlayOneSecond();
  ASSERT_EQ(out.size(), 2u * 44100u);
  // Over exactly one second the number of rising crossings is the frequency in Hz. Left and right
  // are counted separately.
  EXPECT_NEAR(RisingCrossings(out, 2, 0), c.expectedHz, 1);
  EXPECT_NEAR(RisingCrossings(out, 2, 1), c.expectedHz, 1);
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioMixerRate,
                         ::testing::Values(RateCase{1.0f, 44100, 441}, RateCase{2.0f, 44100, 882},
                                           RateCase{0.5f, 44100, 220}, RateCase{1.0f, 11025, 441},
                                           RateCase{1.5f, 22050, 661}),
                         [](const auto& info) {
                           // The leading :: is needed: inside namespace platform, a plain test::
                           // would find platform::test.
                           return "Pitch" + ::test::CaseName(info.param.pitch) + "_Rate" +
                                  std::to_string(info.param.clipRate);
                         });

TEST_F(AudioMixer, InterpolatesLinearlyBetweenClipFrames) {
  auto ramp = AudioClip::Create("ramp", 8, 1, 44100);
  for (int i = 0; i < 8; ++i) ramp->data()[static_cast<std::size_t>(i)] = 0.1f * static_cast<float>(i);
  source.clip = ramp;
  source.pitch = 0.5f;
  source.Play();
  // At half pitch, output frame k reads clip frame k / 2, giving 0.05 * k. Frame 15 reads 7.5,
  // halfway between 0.7 and silence, and 16 frames use up the 8 of the clip.
  audio.Render(16);
  for (int k = 0; k < 14; ++k) EXPECT_NEAR(output.samples[2 * k], 0.05f * static_cast<float>(k), 1e-6f) << k;
  EXPECT_NEAR(output.samples[2 * 14], 0.7f, 1e-6f);
  EXPECT_NEAR(output.samples[2 * 15], 0.35f, 1e-6f) << "a non-looping clip fades into silence past its end";
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioMixer, VolumeMuteAndListenerScaleTheOutput) {
  // A square wave sits at its full amplitude, so the peak is the product of the gains: 0.8 * 0.5 =
  // 0.4, then 0.2 with the listener at half.
  source.clip = synth::Tone(synth::Waveform::Square, 441, 2.0f, 0.8f);
  source.volume = 0.5f;
  EXPECT_NEAR(Peak(PlayOneSecond()), 0.4f, 1e-6f);

  output.samples.clear();
  AudioListener::SetVolume(0.5f);
  h.Step(3);
  EXPECT_NEAR(Peak(output.samples), 0.2f, 1e-6f);

  output.samples.clear();
  source.mute = true;
  h.Step(3);
  EXPECT_EQ(Peak(output.samples), 0.0f);
  // One second plus two stretches of three frames, 0.1 s each.
  EXPECT_NEAR(source.time(), 1.2f, 1e-4f) << "a muted source plays on";

  output.samples.clear();
  // Unmuted first, so that the silence below can only come from the pause.
  source.mute = false;
  AudioListener::SetPause(true);
  h.Step(3);
  EXPECT_EQ(Peak(output.samples), 0.0f);
  EXPECT_EQ(output.frames(), 3u * 1470u) << "a paused listener still feeds the device";
  EXPECT_NEAR(source.time(), 1.2f, 1e-4f) << "and holds the sources";
}

TEST_F(AudioMixer, LoudSourcesAreClampedToFullScale) {
  source.clip = synth::Tone(synth::Waveform::Square, 441, 1.0f, 1.0f);
  AudioSource* second = AddSource("Second");
  second->clip = source.clip;
  // Started before the first frame, so both square waves run in phase and add up to 2.0 ahead of
  // the clamp.
  second->Play();
  std::span<const float> out = PlayOneSecond();
  EXPECT_EQ(Peak(out), 1.0f);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s >= -1.0f && s <= 1.0f; }));
}

TEST_F(AudioMixer, MonoFeedsBothSidesAndStereoKeepsThemApart) {
  auto stereo = AudioClip::Create("stereo", 4, 2, 44100);
  // Opposite signs left and right would expose swapped or blended channels. With the mono clip
  // added, frame 0 is 0.11 and -0.09.
  const float frames[] = {0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f, 0.4f, -0.4f};
  stereo->SetData(frames, 0);
  source.clip = stereo;
  source.Play();
  AudioSource* mono = AddSource("Mono");
  mono->clip = AudioClip::Create("mono", 4, 1, 44100);
  const float monoFrames[] = {0.01f, 0.02f, 0.03f, 0.04f};
  mono->clip->SetData(monoFrames, 0);
  mono->Play();
  audio.Render(4);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(output.samples[2 * k], frames[2 * k] + monoFrames[k], 1e-6f);
    EXPECT_NEAR(output.samples[2 * k + 1], frames[2 * k + 1] + monoFrames[k], 1e-6f);
  }
}

TEST(AudioOutput, EachFramePushesItsShareOfTheRateWithTheFractionCarried) {
  testing::Harness h;
  auto& device = h.engine().System<AudioSystem>().SetDevice(std::make_unique<NullAudioDevice>(1000));
  h.Step(1);
  // 1000 / 30 is 33.33 frames, so the first push is 33. Without the carried fraction, 30 engine
  // frames would give 990 instead of 1000.
  EXPECT_EQ(device.framesPushed(), 33);
  h.Step(29);
  EXPECT_EQ(device.framesPushed(), 1000);
  h.Step(300);
  EXPECT_EQ(device.framesPushed(), 11000);
}

}  // namespace
}  // namespace platform
