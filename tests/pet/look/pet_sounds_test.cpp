// The pet's sounds, made off the main thread, are the samples the synthesiser makes for their recipes.
#include <gtest/gtest.h>

#include "pet/look/pet_sounds.h"
#include "platform/audio/synth.h"

namespace {

namespace synth = platform::synth;

TEST(PetSounds, TheHeadSqueakIsTheSamplesItsRecipeMakes) {
  auto fresh = synth::Chirp(synth::Waveform::Triangle, 700, 1100, 0.45f, 0.45f, 22050);
  synth::ApplyEnvelope(*fresh, {.attack = 0.01f, .decay = 0.08f, .sustain = 0.6f, .release = 0.12f});
  const auto& made = scenes::PetSoundBank().touchActions.at(0);
  ASSERT_EQ(made->samples(), fresh->samples());
  EXPECT_EQ(made->frequency(), fresh->frequency());
  const auto a = made->data(), b = fresh->data();
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

}  // namespace
