// The living room as models: each item the pet plays with is built of the parts a player recognises it
// by, the props hidden during the entrance grow in rather than pop, and the "SmallGame" poster hangs where
// the pet does not cover it.
#include "house/living_room_look.h"

#include <gtest/gtest.h>

#include "house/game_scene.h"
#include "models/grow_in.h"
#include "pet/pet_controller.h"
#include "platform/testing/harness.h"

namespace {

TEST(LivingRoomLook, ItemsAreModelsOfNamedParts) {
  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  struct Case {
    const char* item;
    std::vector<const char*> parts;
  } cases[] = {
      {"ItemCar",
       {"ToyCar/Body", "ToyCar/Cabin", "ToyCar/WheelFrontLeft", "ToyCar/WheelFrontRight",
        "ToyCar/WheelBackLeft", "ToyCar/WheelBackRight"}},
      {"Radio", {"Radio/Body", "Radio/Dial", "Radio/SpeakerGrille", "Radio/Antenna"}},
      {"Socket", {"WallSocket/Plate", "WallSocket/HoleLeft", "WallSocket/HoleRight"}},
      {"Box002", {"GiftBox/Box", "GiftBox/Lid", "GiftBox/RibbonAcross", "GiftBox/RibbonAlong"}},
      {"Action3", {"Trampoline/Mat", "Trampoline/Rim"}},
  };
  for (const Case& c : cases) {
    platform::GameObject* item = h.Find(c.item);
    ASSERT_NE(item, nullptr) << c.item;
    for (const char* part : c.parts) {
      EXPECT_NE(item->transform().Find(std::string("Look/") + part), nullptr) << c.item << ": " << part;
    }
  }
  // The plant and the lamp are hidden until the entrance is over (see below).
  for (const char* furniture : {"Sofa", "Shelf", "Rug", "Window", "Room"}) {
    EXPECT_NE(h.Find(furniture), nullptr) << furniture;
  }
}

TEST(LivingRoomLook, EntrancePropsGrowInAfterTheirWait) {
  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  auto* pet = h.FindObjectOfType<PetController>();
  ASSERT_EQ(pet->objItem.size(), 2u);
  h.StepSeconds(5.6f);
  for (const auto& item : pet->objItem) {
    ASSERT_TRUE(item->activeSelf());
    EXPECT_NE(item->GetComponent<models::GrowIn>(), nullptr);
    EXPECT_LT(item->transform().localScale().y, 0.6f) << item->name << " popped in at full size";
  }
  h.StepSeconds(0.6f);
  for (const auto& item : pet->objItem) EXPECT_FLOAT_EQ(item->transform().localScale().y, 1) << item->name;
  EXPECT_FLOAT_EQ(models::GrowIn::Grow(0), 0);
  EXPECT_GT(models::GrowIn::Grow(0.7f), 1) << "a little overshoot";
}

TEST(LivingRoomLook, TheGamesPosterIsClearOfThePet) {
  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  h.StepSeconds(6);
  const platform::Vec2 sign = h.ScreenPointOf("SmallGame");
  for (const char* part : {"Head", "EarLeft", "EarRight", "Belly"}) {
    EXPECT_GT(glm::length(sign - h.ScreenPointOf(part)), 250) << part;
  }
  EXPECT_NE(h.Find("SmallGame")->transform().Find("Look/GamesPoster/Label"), nullptr);
}

}  // namespace
