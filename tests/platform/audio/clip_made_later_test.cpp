// Clips made later, on the clip maker's thread: the same samples as made at once, whenever they are read.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"

namespace platform {
namespace {

// Makes one short melody twice, at once and through AudioClip::MadeLater, and checks that the two
// clips agree in length, channels, rate and samples. The recipe is passed as a function, so both
// sides run the same code. One test reads the clip straight after asking for it and another after
// a pause; the last uses a recipe that returns null.
std::shared_ptr<AudioClip> Jingle() {
  const synth::Note notes[] = {synth::Note::Midi(60, 0.1f), synth::Note::Rest(0.05f),
                               synth::Note::Midi(67, 0.2f)};
  return synth::Melody(notes, synth::Waveform::Square, {}, 0.3f, 22050);
}

void ExpectSameClip(const AudioClip& made, const AudioClip& fresh) {
  ASSERT_EQ(made.samples(), fresh.samples());
  EXPECT_EQ(made.channels(), fresh.channels());
  EXPECT_EQ(made.frequency(), fresh.frequency());
  // The four-iterator std::equal also fails when the lengths differ.
  const auto a = made.data(), b = fresh.data();
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

TEST(AudioClipMadeLater, ReadAtOnceItIsTheClipItsRecipeMakes) {
  const auto fresh = Jingle();
  const auto later = AudioClip::MadeLater("jingle", Jingle);
  ExpectSameClip(*later, *fresh);
}

TEST(AudioClipMadeLater, ReadAfterTheWorkerMadeItItIsTheSameClip) {
  const auto fresh = Jingle();
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (int i = 0; i < 8; ++i) clips.push_back(AudioClip::MadeLater("jingle", Jingle));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (const auto& clip : clips) ExpectSameClip(*clip, *fresh);
}

TEST(AudioClipMadeLater, ARecipeThatMakesNothingGivesASilentClip) {
  const auto clip = AudioClip::MadeLater("nothing", [] { return std::shared_ptr<AudioClip>(); });
  // An empty clip would let the loop below pass without checking a sample.
  ASSERT_GE(clip->samples(), 1);
  for (float sample : clip->data()) EXPECT_EQ(sample, 0.0f);
}

}  // namespace
}  // namespace platform
