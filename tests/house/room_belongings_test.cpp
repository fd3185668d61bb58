// What the rooms do with the pet's belongings and its strength: the bed puts it to sleep and any touch wakes
// it, sleep gives strength back, and a placed decoration shows in the living room at once.
#include <gtest/gtest.h>

#include "pet/pet_needs.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"

namespace {

using platform::testing::Harness;

bool Shown(Harness& h, const char* name) {
  platform::GameObject* go = h.Find(name);
  return go && go->activeInHierarchy();
}

TEST(BedRoom, TheBedPutsThePetToSleepItGetsStrengthBackAndATouchWakesIt) {
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  Harness h;
  h.prefs().SetInt("StrengthValue", 40);
  ASSERT_TRUE(h.LoadScene("BedRoom"));
  h.StepSeconds(4);
  auto* needs = h.FindObjectOfType<PetNeeds>();
  ASSERT_NE(needs, nullptr);
  h.TapObject("Bed");
  h.Step(2);
  ASSERT_TRUE(needs->sleeping());
  EXPECT_TRUE(Shown(h, "SleepVeil"));
  h.StepSeconds(10.1f);
  EXPECT_EQ(h.prefs().GetInt("StrengthValue", 0), 45) << "a point every 2 s";
  h.Tap({640, 300});
  h.Step(2);
  EXPECT_FALSE(needs->sleeping());
  EXPECT_FALSE(Shown(h, "SleepVeil"));
}

TEST(LivingRoom, APlacedDecorationShowsAtOnceAndTappingItAgainTakesItAway) {
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  Harness h;
  h.prefs().SetInt("Owned_Plant", 1);
  ASSERT_TRUE(h.LoadScene("GameScene"));
  h.StepSeconds(7);
  EXPECT_FALSE(Shown(h, "PlacedPlant"));
  ASSERT_TRUE(h.TapWidget("Decorate"));
  h.Step(2);
  ASSERT_TRUE(h.TapWidget("Place_Plant"));
  h.Step(2);
  EXPECT_TRUE(Shown(h, "PlacedPlant"));
  EXPECT_EQ(h.prefs().GetInt("Placed_Plant", -1), 1);
  EXPECT_EQ(h.TextOf("Place_Plant Label"), "Remove Plant");
  ASSERT_TRUE(h.TapWidget("Place_Plant"));
  h.Step(2);
  EXPECT_FALSE(Shown(h, "PlacedPlant"));
  EXPECT_EQ(h.prefs().GetInt("Placed_Plant", -1), 0);
}

}  // namespace
