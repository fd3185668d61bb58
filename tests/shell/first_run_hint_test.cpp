// The first-run hint shows in the house until the pet's first touch, and never again after it.
#include "shell/first_run_hint.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "house/game_scene.h"
#include "platform/testing/harness.h"

namespace shell {
namespace {

TEST(FirstRunHint, ShowsUntilThePetIsTouchedAndNeverAgainAfter) {
  const auto dir = std::filesystem::temp_directory_path() / ("pompom-hint-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  {
    platform::testing::Harness h({.dataDir = dir});
    ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
    h.StepSeconds(6);
    ASSERT_NE(h.Find("FirstRunHint"), nullptr);
    EXPECT_EQ(*h.TextOf("FirstRunHintText"), FirstRunHint::kText);
    h.TapObject("Belly");
    h.Step(2);
    EXPECT_EQ(h.Find("FirstRunHint"), nullptr);
    EXPECT_EQ(h.prefs().GetInt(FirstRunHint::kShownKey), 1);
  }
  platform::testing::Harness h({.dataDir = dir});
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  EXPECT_EQ(h.Find("FirstRunHint"), nullptr);
  std::filesystem::remove_all(dir);
}

TEST(FirstRunHint, StaysWhileNothingTouchesThePet) {
  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  h.StepSeconds(6);
  h.Tap({20, 20});  // the floor, not the pet
  h.StepSeconds(1);
  EXPECT_NE(h.Find("FirstRunHint"), nullptr);
}

}  // namespace
}  // namespace shell
