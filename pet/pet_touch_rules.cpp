// The pet controller's plain rules.
#include "pet/pet_touch_rules.h"

#include <charconv>

namespace pet_rules {

// Turns collider names and pointer travel into touch numbers, touch numbers into sound slots, and
// text into action numbers. The functions keep no state. A release feeds SwipeBase's result to
// SwipeTouchType, and 0 stands for no touch in both.
int PressTouchType(std::string_view colliderName) {
  if (colliderName == "Head") return 1;
  if (colliderName == "Belly") return 2;
  if (colliderName == "LeftFeet") return 3;
  if (colliderName == "RightFeet") return 4;
  return 0;
}

int SwipeBase(std::string_view colliderName) {
  if (colliderName == "Head") return 8;
  if (colliderName == "Belly") return 6;
  return 0;
}

// Released on the head 100 pixels left of the press, base 8 gives 7; exactly 80 pixels gives 0, as
// both comparisons are strict.
int SwipeTouchType(int base, float dx) {
  if (base == 0) return 0;
  if (dx < -kSwipeThreshold) return base - 1;
  if (dx > kSwipeThreshold) return base;
  return 0;
}

int TouchSoundIndex(int touchType) {
  if (touchType >= 1 && touchType <= 6) return touchType - 1;
  if (touchType == 7 || touchType == 8) return touchType;
  return -1;
}

int NextAdLimit(int limit) {
  return limit > 5 ? limit + 2 : limit + 1;
}

bool ParseDecimal(std::string_view text, int& value) {
  // from_chars takes a minus but not a plus; the menu's texts never carry either, but be lenient.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  int parsed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  // Rejects overflow and also trailing text, so "3a" fails.
  if (ec != std::errc() || ptr != end) return false;
  value = parsed;
  return true;
}

}  // namespace pet_rules
