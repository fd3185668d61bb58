// The pet controller's plain rules (which collider is which touch, swipes, sound slots, the ad limit, the
// action text), kept apart from the behaviour so tests reach them without a scene.
#pragma once

#include <cstddef>
#include <string_view>

namespace pet_rules {

// Pixels the pointer must travel past, left or right, for a release to count as a swipe.
inline constexpr float kSwipeThreshold = 80.0f;
// Seconds within which a head or belly tap continues a multi-tap series.
inline constexpr float kMultiTapWindow = 2.0f;
// Quiet seconds after the last tap before the multi-tap reaction plays.
inline constexpr float kMultiTapDelay = 0.5f;
// Taps of a series after its first one that make a multi-tap reaction.
inline constexpr int kMultiTapCount = 5;
// The ad limit at or above which pet actions show no more ads.
inline constexpr int kAdLimitCeiling = 20;

// Touch 1-4 for a press on "Head", "Belly", "LeftFeet" or "RightFeet"; 0 for any other collider.
int PressTouchType(std::string_view colliderName);
// The swipe base for a release on "Head" (8) or "Belly" (6); 0 for any other collider.
int SwipeBase(std::string_view colliderName);
// The swipe of a release `dx` pixels right of its press: base - 1 to the left, base to the right, else 0.
int SwipeTouchType(int base, float dx);
// The TouchActions slot of touch 1-8 (6 is the entrance sound, so 7 and 8 sit after it); -1 otherwise.
int TouchSoundIndex(int touchType);
// The ad limit after an ad: +2 once it is above 5, else +1.
int NextAdLimit(int limit);
// An optionally signed run of decimal digits that fits an int; false (and `value` untouched) otherwise.
bool ParseDecimal(std::string_view text, int& value);

}  // namespace pet_rules
