// The pet controller's plain rules: swipe thresholds, sound slots, the ad limit and the action text.
#include "pet/pet_touch_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PetTouchRules, SwipesNeedMoreThanEightyPixels) {
  // Worked from the base, a left swipe gives base - 1 and a right swipe the base itself: 7 and 8
  // for the head, 5 and 6 for the belly. Exactly 80 pixels is still no swipe, and base 0 gives 0
  // even at 200.
  struct Case {
    int base;
    float dx;
    int touch;
  } cases[] = {{8, -81, 7},    {8, 81, 8},    {8, -80, 0}, {8, 80, 0},  {8, 0, 0},
               {6, -80.5f, 5}, {6, 80.5f, 6}, {6, -80, 0}, {0, -200, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(pet_rules::SwipeTouchType(c.base, c.dx), c.touch) << "base " << c.base << " dx " << c.dx;
  }
  EXPECT_EQ(pet_rules::SwipeBase("Head"), 8);
  EXPECT_EQ(pet_rules::SwipeBase("Belly"), 6);
  EXPECT_EQ(pet_rules::SwipeBase("LeftFeet"), 0) << "feet do not swipe";
}

TEST(PetTouchRules, TouchSoundsSkipTheEntranceSlot) {
  // Indexed by touch type: 1 to 6 map to type - 1, while 7 and 8 keep their number because slot 6
  // holds the entrance sound. Types 0 and 9 are out of range and give -1.
  const int expected[] = {-1, 0, 1, 2, 3, 4, 5, 7, 8, -1};
  for (int type = 0; type <= 9; ++type) EXPECT_EQ(pet_rules::TouchSoundIndex(type), expected[type]) << type;
}

TEST(PetTouchRules, TheAdLimitRunsUpToTwenty) {
  std::vector<int> limits{2};
  while (limits.back() < pet_rules::kAdLimitCeiling) limits.push_back(pet_rules::NextAdLimit(limits.back()));
  // The steps are 1 up to 6, then 2 up to 20.
  EXPECT_EQ(limits, (std::vector<int>{2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20}));
}

TEST(PetTouchRules, OnlyWholeDecimalNumbersParse) {
  int value = 99;
  EXPECT_TRUE(pet_rules::ParseDecimal("12", value));
  EXPECT_EQ(value, 12);
  EXPECT_TRUE(pet_rules::ParseDecimal("-3", value));
  EXPECT_EQ(value, -3);
  for (const char* bad : {"", "abc", "7x", " 7", "7 ", "1.5", "+", "++1", "-", "99999999999"}) {
    // Set afresh for each text, so a failed parse that still wrote its result would show.
    value = 42;
    EXPECT_FALSE(pet_rules::ParseDecimal(bad, value)) << '"' << bad << '"';
    EXPECT_EQ(value, 42) << "untouched for \"" << bad << '"';
  }
}

}  // namespace
