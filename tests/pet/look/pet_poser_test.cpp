// The pet's look in the house: each touch type poses it its own way (the multi-taps bigger) while its
// colliders stay where the player touches, and its mouth opens with the level of the voice it plays.
#include "pet/look/pet_poser.h"

#include <gtest/gtest.h>

#include <cmath>

#include "house/game_scene.h"
#include "pet/look/pet_motion.h"
#include "pet/repeat_state_machine.h"
#include "platform/anim/animator.h"
#include "platform/anim/name_hash.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/testing/harness.h"

namespace {

using platform::HashName;
using platform::Vec3;
using scenes::EvaluatePetMotion;
using scenes::PetMotion;

// How far a motion is from standing still: distances, degrees and shares added up.
// Whole turns look like none.
Vec3 Turned(Vec3 euler) {
  // std::remainder gives the signed distance to the nearest whole turn: 360 becomes 0 and 350
  // becomes -10, so a full spin ends at rest.
  return Vec3(std::remainder(euler.x, 360.0f), std::remainder(euler.y, 360.0f),
              std::remainder(euler.z, 360.0f));
}

// The weights bring unlike parts to one scale: an offset of 0.1 counts as 10, the same as 10
// degrees of turn, and fully shut eyes count as 30. The limits in the tests below are in these
// mixed units.
float Size(const PetMotion& m) {
  return glm::length(m.offset) * 100 + glm::length(Turned(m.euler)) + glm::length(m.scale - Vec3(1)) * 100 +
         glm::length(Turned(m.head)) + std::fabs(m.ears) + m.eyesShut * 30 + m.mouth * 30;
}

// Builds the difference as a motion of its own so that Size() can measure it. The scale gets 1
// added because Size() takes 1 off again. Eyes and mouth are made positive here because Size()
// adds them as they are, and a negative share would cancel other differences.
float Distance(const PetMotion& a, const PetMotion& b) {
  PetMotion d;
  d.offset = a.offset - b.offset;
  d.euler = a.euler - b.euler;
  d.scale = Vec3(1) + a.scale - b.scale;
  d.head = a.head - b.head;
  d.ears = a.ears - b.ears;
  d.eyesShut = std::fabs(a.eyesShut - b.eyesShut);
  d.mouth = std::fabs(a.mouth - b.mouth);
  return Size(d);
}

constexpr const char* kTouchStates[] = {"touchHead",     "touchBelly", "touchFeet1",    "turnFaceLeft",
                                        "turnFaceRight", "turnLeft",   "multTouchHead", "multTouchBelly"};

TEST(PetMotion, EveryTouchTypeMovesItsOwnWayAndEndsAtRest) {
  for (const char* state : kTouchStates) {
    // Sampled over the reaction, so a pose that passes through another's for a moment does not count.
    float apart = 1e9f;
    // Keeps the distance to the nearest other touch, so one look-alike is enough to fail the
    // state.
    for (const char* other : kTouchStates) {
      // Compares the text; two char pointers would compare addresses.
      if (std::string_view(other) == state) continue;
      float summed = 0;
      // Nine samples, from 0.1 to 0.9. The bound of 0.95 keeps float rounding from adding or
      // dropping one, and the ends are left out because every touch is at rest at 1.
      for (float t = 0.1f; t < 0.95f; t += 0.1f) {
        summed +=
            Distance(EvaluatePetMotion(HashName(state), t, 0), EvaluatePetMotion(HashName(other), t, 0));
      }
      apart = std::min(apart, summed);
    }
    EXPECT_GT(apart, 20) << state << " moves too much like another touch";
    EXPECT_LT(Size(EvaluatePetMotion(HashName(state), 1.0f, 0)), 1.0f) << state << " does not end at rest";
    // Without this a state that never moves would pass the check for ending at rest.
    EXPECT_GT(Size(EvaluatePetMotion(HashName(state), 0.4f, 0)), 10) << state << " hardly moves";
  }
}

TEST(PetMotion, MultiTapsAnswerBiggerThanOneTouch) {
  for (const auto& [one, many] :
       {std::pair{"touchHead", "multTouchHead"}, std::pair{"touchBelly", "multTouchBelly"}}) {
    float single = 0, multi = 0;
    // Both motions are summed over the same moments, so the 1.4 compares whole reactions and not
    // one lucky peak.
    for (float t = 0.05f; t < 1; t += 0.05f) {
      single += Size(EvaluatePetMotion(HashName(one), t, 0));
      multi += Size(EvaluatePetMotion(HashName(many), t, 0));
    }
    EXPECT_GT(multi, single * 1.4f) << many;
  }
}

TEST(PetMotion, TheHeadPatSquintsAndWigglesTheEarsTheFeetHop) {
  const PetMotion pat = EvaluatePetMotion(HashName("touchHead"), 0.4f, 0);
  EXPECT_GT(pat.eyesShut, 0.5f);
  // The peak over the middle of the pat, since a wiggle swings through zero and a single sample
  // could land there.
  float ears = 0;
  for (float t = 0.2f; t < 0.8f; t += 0.05f)
    ears = std::max(ears, EvaluatePetMotion(HashName("touchHead"), t, 0).ears);
  EXPECT_GT(ears, 15);
  EXPECT_GT(EvaluatePetMotion(HashName("touchFeet1"), 0.45f, 0).offset.y, 0.4f);
  // The size of the angle only, so the test does not fix which sign means left.
  EXPECT_NEAR(std::fabs(EvaluatePetMotion(HashName("turnFaceLeft"), 0.5f, 0).head.y), 55, 1);
  EXPECT_GT(std::fabs(EvaluatePetMotion(HashName("turnRight"), 0.5f, 0).euler.y), 90);
  // Idle breathes and blinks now and then; an unknown state stands still.
  EXPECT_EQ(EvaluatePetMotion(HashName("idle"), 0.5f, 0.05f).eyesShut, 1.0f);
  // Same second argument as the blink above, so idle's blink depends on the third: shut at 0.05,
  // open at 1.
  EXPECT_EQ(EvaluatePetMotion(HashName("idle"), 0.5f, 1.0f).eyesShut, 0.0f);
  EXPECT_EQ(Size(EvaluatePetMotion(HashName("noSuchState"), 0.5f, 0)), 0.0f);
}

TEST(VoiceLevel, IsTheLoudnessOfTheSamplesJustPlayed) {
  // One second of mono sound at 8000 samples a second: silence for the first half, then a sine of
  // amplitude 0.5.
  auto clip = platform::AudioClip::Create("tone", 8000, 1, 8000);
  std::vector<float> samples(8000, 0.0f);
  for (int i = 4000; i < 8000; ++i)
    samples[static_cast<std::size_t>(i)] = 0.5f * std::sin(0.3f * static_cast<float>(i));
  clip->SetData(samples, 0);
  // The 400 samples up to 3000 all lie before the tone, which starts at 4000.
  EXPECT_EQ(scenes::VoiceLevel(*clip, 3000, 400), 0.0f) << "silence before the tone";
  // The root mean square of a sine is its amplitude over the square root of 2, here about 0.354.
  // The tolerance is needed because 400 samples hold about 19.1 cycles, not a whole number.
  EXPECT_NEAR(scenes::VoiceLevel(*clip, 6000, 400), 0.5f / std::sqrt(2.0f), 0.02f);
  EXPECT_EQ(scenes::VoiceLevel(*clip, 0, 400), 0.0f) << "nothing played yet";
  // The position is far beyond the 8000 samples, so the level has to come from the end of the clip
  // instead of reading outside it.
  EXPECT_GT(scenes::VoiceLevel(*clip, 1 << 20, 400), 0.3f) << "past the end: its last samples";
}

class HousePetLook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
    h.StepSeconds(6);
    poser = h.FindObjectOfType<scenes::PetPoser>();
    ASSERT_NE(poser, nullptr);
  }
  platform::testing::Harness h;
  scenes::PetPoser* poser = nullptr;
};

TEST_F(HousePetLook, TouchesMoveTheLookButNotTheColliders) {
  // Both are taken at rest before any tap: the head must still match exactly after the hop, the
  // ear must differ during the pat.
  const Vec3 head = h.Find("Head")->transform().position();
  const Vec3 ear = h.Find("EarLeft")->transform().localEulerAngles();
  h.TapObject("LeftFeet");
  h.StepSeconds(0.45f);
  EXPECT_GT(poser->look->localPosition().y, 0.3f) << "a tap on the feet makes the pet hop";
  EXPECT_EQ(h.Find("Head")->transform().position(), head) << "the collider the player touches stays";
  // Lets the hop finish, so the pat that follows is not mixed with it.
  h.StepSeconds(2);
  h.TapObject("Head");
  h.StepSeconds(0.3f);
  EXPECT_NE(h.Find("EarLeft")->transform().localEulerAngles(), ear) << "the ears wiggle under a pat";
  EXPECT_LT(poser->eyeLeft->localScale().y, 0.2f) << "a pleased squint";
}

TEST_F(HousePetLook, TheMouthOpensWithTheVoiceAndShutsAfterIt) {
  // The shut mouth's own height is the measure for both checks below, so they hold whatever size
  // the mouth is modelled at.
  const float closed = poser->mouth->localScale().y;
  // One second of sound, longer than the three steps below, so the voice is still playing when the
  // mouth is read.
  auto clip = platform::AudioClip::Create("speech", 48000, 1, 48000);
  std::vector<float> samples(48000);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.4f * std::sin(0.05f * static_cast<float>(i));
  clip->SetData(samples, 0);
  // The voice machine keeps the voice for its recordings while it listens; hold it still.
  h.FindObjectOfType<RepeatStateMachine>()->SetCurrentState(RepeatStates::Stop);
  poser->voice->clip = clip;
  poser->voice->Play();
  h.Step(3);
  EXPECT_GT(poser->face->GetBlendShapeWeight(scenes::PetPoser::kMouthShape), 80)
      << "loud speech opens the mouth";
  EXPECT_GT(poser->mouth->localScale().y, closed * 2.5f);
  poser->voice->Stop();
  // Time for the mouth to close after the voice stops; the checks allow a small remainder instead
  // of asking for exactly shut.
  h.StepSeconds(0.5f);
  EXPECT_LT(poser->face->GetBlendShapeWeight(scenes::PetPoser::kMouthShape), 1);
  EXPECT_NEAR(poser->mouth->localScale().y, closed, closed * 0.05f);
}

}  // namespace
