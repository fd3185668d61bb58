// Audio sources on the engine clock: pitch as playback rate, time, loops, one-shots, stop and pause.
#include <gtest/gtest.h>

#include "platform/audio/synth.h"
#include "tests/case_name.h"
#include "tests/platform/audio/audio_test_util.h"

namespace platform {
namespace {

using test::AudioFixture;

// Synthesised tones are played on a source while the harness steps frames, and isPlaying and time
// are compared with frame counts. Time is measured in seconds of the clip, so pitch scales how
// fast it moves. A source plays while its clip or a one-shot is running, and pausing, stopping and
// disabling differ in what they keep.
class AudioSourceTest : public AudioFixture {
 protected:
  // One second at the output rate: 1470 clip frames per 1/30 s frame at pitch 1.
  std::shared_ptr<AudioClip> second = synth::Tone(synth::Waveform::Sine, 441, 1.0f);
};

struct PitchCase {
  float pitch;
  // The clip lasts one second, or 30 frames, so this is 30 / pitch: 20 frames at 1.5.
  int framesToEnd;
};

class AudioSourcePitch : public AudioSourceTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioSourcePitch, PlaysTheClipInOneOverPitchOfTheTime) {
  const PitchCase c = GetParam();
  source.clip = second;
  source.pitch = c.pitch;
  source.Play();
  // Stops one frame short of the end, so that the last step is checked separately. At pitch 1.5,
  // frame 19 is at 0.95 s and frame 20 reaches the end.
  for (int frame = 1; frame < c.framesToEnd; ++frame) {
    h.Step(1);
    ASSERT_TRUE(source.isPlaying()) << "frame " << frame;
    EXPECT_NEAR(source.time(), frame / 30.0f * c.pitch, 1e-4f) << "frame " << frame;
  }
  h.Step(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f) << "a finished clip rewinds";
}

// Test names in gtest may not contain a dot, so the pitch passes through CaseName.
INSTANTIATE_TEST_SUITE_P(Audio, AudioSourcePitch,
                         ::testing::Values(PitchCase{1.0f, 30}, PitchCase{1.5f, 20}, PitchCase{2.0f, 15},
                                           PitchCase{0.5f, 60}),
                         [](const auto& info) { return "Pitch" + ::test::CaseName(info.param.pitch); });

TEST_F(AudioSourceTest, ClipsAtOtherRatesKeepTheirDuration) {
  source.clip = synth::Tone(synth::Waveform::Sine, 440, 0.5f, 0.5f, 10000);
  source.Play();
  // Half a second is 15 frames whatever the clip's own rate: still playing after 14, finished
  // after one more.
  h.Step(14);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 14 / 30.0f, 1e-4f);
  h.Step(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlaysOnTheUnscaledClockAndLoopsWrapAround) {
  source.clip = synth::Tone(synth::Waveform::Sine, 441, 0.5f);
  source.loop = true;
  // Stops scaled time, so any progress must come from the unscaled clock. 20 frames are 0.667 s,
  // which wraps to 0.167 s in the half-second clip.
  h.engine().time.timeScale = 0;
  source.Play();
  h.Step(20);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 20 / 30.0f - 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, OneShotMixesOnTopWithoutDisturbingTheClip) {
  source.clip = second;
  source.loop = true;
  source.Play();
  h.Step(3);
  source.PlayOneShot(synth::Tone(synth::Waveform::Square, 880, 0.1f), 0.5f);
  // The 0.1 s one-shot ends after three of these frames; the clip continues to frame 9, or 0.3 s.
  h.Step(6);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 9 / 30.0f, 1e-4f) << "the clip went on from where it was";
  EXPECT_EQ(source.clip, second);

  // A one-shot alone counts as playing until it ends.
  AudioSource* other = AddSource("Other");
  other->PlayOneShot(synth::Tone(synth::Waveform::Sine, 441, 0.1f));
  h.Step(2);
  EXPECT_TRUE(other->isPlaying());
  h.Step(1);
  EXPECT_FALSE(other->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsStopRewindsAndPlayRestarts) {
  source.clip = second;
  source.Play();
  h.Step(6);
  source.Pause();
  // Ten paused frames add nothing: the time stays at 6 / 30 = 0.2 s, and UnPause goes on from
  // there.
  h.Step(10);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
  source.UnPause();
  h.Step(3);
  EXPECT_NEAR(source.time(), 0.3f, 1e-4f);

  source.Play();
  EXPECT_EQ(source.time(), 0.0f) << "Play on a playing source starts over";
  h.Step(3);
  // This one-shot would last a second, so only Stop can have ended it.
  source.PlayOneShot(second);
  source.Stop();
  EXPECT_FALSE(source.isPlaying()) << "Stop ends the one-shots too";
  EXPECT_EQ(source.time(), 0.0f);

  // Leaves 4410 samples, exactly three frames, so the source is finished after Step(3).
  source.SetTimeSamples(44100 - 3 * 1470);
  EXPECT_NEAR(source.time(), 0.9f, 1e-6f);
  source.Play();
  h.Step(3);
  EXPECT_FALSE(source.isPlaying()) << "Play on a stopped source starts where time was set";
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  source.clip = second;
  source.Play();
  h.Step(1);
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(h.Logged("AudioSource.Play: can not play a disabled audio source on 'Speaker'"));
  // A disabled source is also taken off the list of sources, and the refused Play does not put it
  // back.
  EXPECT_TRUE(audio.sources().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheConfiguredObjectIsEnabled) {
  AudioSource* music = nullptr;
  {
    // The clip is set after the source is added, so starting on awake has to wait for the scope to
    // close.
    Engine::ConstructionScope scope(h.engine());
    music = AddSource("Music");
    music->clip = second;
  }
  EXPECT_TRUE(music->isPlaying());
  music->gameObject().SetActive(false);
  // The flag is read at each activation, not just the first: cleared while the object is inactive,
  // it keeps the source silent on return.
  music->playOnAwake = false;
  music->gameObject().SetActive(true);
  EXPECT_FALSE(music->isPlaying());
}

}  // namespace
}  // namespace platform
