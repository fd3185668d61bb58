// The background picker: choosing a background by index, refusing bad indexes, and the panel toggle.
#include "shell/background_picker.h"

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_widget.h"
#include "shell/scene_names.h"

namespace {

using platform::testing::Harness;

// Loads the ad test scene for each test and finds its BackgroundPicker and the renderer of the BG
// object. The tests then call the picker and compare that renderer's sprite, the toggle button and
// the animator with the picker's own sets. Both pointers belong to the scene held by the harness,
// so they are good for one test.
class Picker : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadScene(SceneNames::kAdsTest));
    picker = h.FindObjectOfType<BackgroundPicker>();
    ASSERT_NE(picker, nullptr);
    background = h.Find("BG")->GetComponent<platform::SpriteRenderer>();
  }
  Harness h;
  BackgroundPicker* picker = nullptr;
  platform::SpriteRenderer* background = nullptr;
};

TEST_F(Picker, StartTakesTheObjectTaggedBGAndSelectBGShowsThatSprite) {
  EXPECT_EQ(picker->SpriteBG.get(), background);
  picker->SelectBG("2");
  EXPECT_EQ(background->sprite.name, picker->SpriteSet[2].name);
}

TEST_F(Picker, ANonNumberOrAnIndexOutsideTheSetIsAWarningAndChangesNothing) {
  // Starts from 1, so that a bad input falling back to index 0 would show as a change.
  picker->SelectBG("1");
  // Covers text that is not wholly a number, the first index past the end, a negative one, and a
  // value too large for a 32-bit int.
  for (const char* bad : {"x", "", "1x", " 2", "3", "-1", "99999999999"}) {
    SCOPED_TRACE(bad);
    // Emptied for every input, so the count of one below belongs to this input alone.
    platform::Log::Clear();
    picker->SelectBG(bad);
    EXPECT_EQ(background->sprite.name, "bg_1");
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1u);
  }
}

TEST_F(Picker, ChangeStateTwiceGoesDownThenUpAgain) {
  auto* button = picker->DownButton.get();
  auto* animator = picker->UIMove.get();
  ASSERT_NE(button, nullptr);
  ASSERT_NE(animator, nullptr);

  picker->ChangeState();
  EXPECT_TRUE(picker->IsDown);
  EXPECT_EQ(button->textureName, picker->TextureSet[1]);
  EXPECT_EQ(button->symbol, platform::PictureSymbol::Down);
  // The flag and the button change at once, but the animator needs time to reach its new state.
  h.StepSeconds(0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Down"));

  picker->ChangeState();
  EXPECT_FALSE(picker->IsDown);
  EXPECT_EQ(button->textureName, picker->TextureSet[0]);
  EXPECT_EQ(button->symbol, platform::PictureSymbol::Up);
  h.StepSeconds(0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Up"));
}

}  // namespace
