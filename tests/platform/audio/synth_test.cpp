// Generated sounds: oscillator frequencies, sweeps, seeded noise, envelopes and melodies.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/audio/synth.h"
#include "tests/platform/audio/audio_test_util.h"

namespace platform {
namespace {

using synth::Waveform;
using test::Peak;
using test::RisingCrossings;

// Generates clips with the synth functions and checks them by measurement rather than against
// stored samples: rising zero crossings give the frequency, the peak gives the level. No engine or
// audio device is involved. Crossing counts equal the frequency only over one second, so shorter
// stretches expect a matching share of it.
class AudioSynthWaveforms : public ::testing::TestWithParam<Waveform> {};

TEST_P(AudioSynthWaveforms, ToneHasItsFrequencyAndAmplitude) {
  auto tone = synth::Tone(GetParam(), 440, 1.0f, 0.25f, 22050);
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->samples(), 22050);
  EXPECT_NEAR(RisingCrossings(tone->data()), 440, 1);
  // Samples need not land on a wave's crest, so the measured peak may fall slightly short.
  EXPECT_NEAR(Peak(tone->data()), 0.25f, 0.01f);
}

std::string WaveformName(const ::testing::TestParamInfo<Waveform>& info) {
  const char* names[] = {"Sine", "Square", "Triangle", "Saw"};
  // Indexed by the enum's value, so the names must keep the enum's order, and a new waveform needs
  // an entry here before it joins the suite.
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioSynthWaveforms,
                         ::testing::Values(Waveform::Sine, Waveform::Square, Waveform::Triangle,
                                           Waveform::Saw),
                         WaveformName);

TEST(AudioSynth, ChirpSweepsFromItsStartToItsEndFrequency) {
  auto chirp = synth::Chirp(Waveform::Sine, 200, 2000, 1.0f);
  const std::span<const float> d = chirp->data();
  const std::size_t tenth = d.size() / 10;
  // Average frequencies over the first and last tenths: 290 Hz and 1910 Hz.
  EXPECT_NEAR(RisingCrossings(d.first(tenth)), 29, 1);
  // Each stretch lasts 0.1 s, so the count is a tenth of the average: the last one sweeps from
  // 1820 to 2000 Hz, 1910 on average, which makes 191 crossings.
  EXPECT_NEAR(RisingCrossings(d.last(tenth)), 191, 1);
}

TEST(AudioSynth, NoiseIsSeededBoundedAndCentred) {
  auto a = synth::Noise(0.5f, 42, 0.3f);
  auto b = synth::Noise(0.5f, 42, 0.3f);
  auto c = synth::Noise(0.5f, 43, 0.3f);
  EXPECT_TRUE(std::equal(a->data().begin(), a->data().end(), b->data().begin()));
  EXPECT_FALSE(std::equal(a->data().begin(), a->data().end(), c->data().begin()));
  EXPECT_LE(Peak(a->data()), 0.3f);
  // The lower bound shows that the noise really uses its range; silence would pass the upper bound
  // alone.
  EXPECT_GT(Peak(a->data()), 0.29f);
  const double mean = std::accumulate(a->data().begin(), a->data().end(), 0.0) / a->data().size();
  EXPECT_NEAR(mean, 0.0, 0.01);
}

TEST(AudioSynth, EnvelopeRisesDecaysHoldsAndReleases) {
  const synth::Adsr e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
  // Over a length of 1 s the gain reaches 1 at 0.1, falls to 0.5 by 0.3, holds until the release
  // starts at 0.6 and ends at 0. At 0.8 half the release is over: 0.25.
  const std::pair<float, float> gains[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f},  {0.2f, 0.75f},
                                           {0.3f, 0.5f}, {0.6f, 0.5f},  {0.8f, 0.25f}, {1.0f, 0.0f}};
  for (auto [t, g] : gains) EXPECT_NEAR(synth::EnvelopeGain(e, t, 1.0f), g, 1e-5f) << "t " << t;
  // Shorter than attack + release: both ramps apply.
  EXPECT_NEAR(synth::EnvelopeGain(e, 0.05f, 0.4f), 0.5f * 0.875f, 1e-5f);

  // At 1000 Hz the index is the time in milliseconds, and a full-scale square wave makes each
  // absolute sample equal to the gain.
  auto tone = synth::Tone(Waveform::Square, 100, 1.0f, 1.0f, 1000);
  synth::ApplyEnvelope(*tone, e);
  EXPECT_NEAR(std::abs(tone->data()[100]), 1.0f, 1e-5f);
  EXPECT_NEAR(std::abs(tone->data()[800]), 0.25f, 1e-5f);
}

TEST(AudioSynth, MelodyPlaysItsNotesInOrderWithRestsSilent) {
  const synth::Note notes[] = {synth::Note::Midi(69, 0.5f), synth::Note::Rest(0.25f),
                               synth::Note::Midi(81, 0.5f)};
  auto melody = synth::Melody(notes, Waveform::Sine, {.attack = 0, .decay = 0, .sustain = 1, .release = 0},
                              0.5f, 10000);
  ASSERT_EQ(melody->samples(), 12500);
  const std::span<const float> d = melody->data();
  // Note 69 is 440 Hz and note 81, an octave up, is 880 Hz; half a second of each gives 220 and
  // 440 crossings.
  EXPECT_NEAR(RisingCrossings(d.first(5000)), 220, 1);
  EXPECT_EQ(Peak(d.subspan(5000, 2500)), 0.0f);
  EXPECT_NEAR(RisingCrossings(d.last(5000)), 440, 1);
  EXPECT_FLOAT_EQ(synth::MidiToFrequency(60), 261.6256f);
}

TEST(AudioSynth, ConcatAndMixNeedMatchingClips) {
  auto a = synth::Tone(Waveform::Sine, 440, 0.5f, 0.8f);
  auto b = synth::Tone(Waveform::Sine, 440, 0.25f, 0.8f);
  const std::shared_ptr<AudioClip> both[] = {a, b};
  EXPECT_EQ(synth::Concat(both)->samples(), a->samples() + b->samples());
  auto mixed = synth::Mix(both);
  // The mix is as long as its longest clip, while Concat adds the lengths.
  EXPECT_EQ(mixed->samples(), a->samples());
  EXPECT_LE(Peak(mixed->data()), 1.0f);
  // Both clips hold the same wave here, so the sum is twice one sample, clamped since it can reach
  // 1.6.
  EXPECT_NEAR(mixed->data()[100], std::clamp(2 * a->data()[100], -1.0f, 1.0f), 1e-6f);

  // Same channel count and length, but another sample rate: enough for Concat to refuse.
  const std::shared_ptr<AudioClip> mismatched[] = {a, synth::Tone(Waveform::Sine, 440, 0.5f, 0.8f, 22050)};
  EXPECT_EQ(synth::Concat(mismatched), nullptr);
  EXPECT_EQ(synth::Tone(Waveform::Sine, 440, 0.0f), nullptr);
}

}  // namespace
}  // namespace platform
