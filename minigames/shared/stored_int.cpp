// Checked reads of stored whole numbers.
#include "minigames/shared/stored_int.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

namespace minigames {

// Returns `absent` for a missing key or a value of another type, and otherwise the stored value
// held within `min` and `max`; `min` must not exceed `max`.
std::int32_t ReadStoredInt(const platform::Prefs& prefs, std::string_view key, std::int32_t absent,
                           std::int32_t min, std::int32_t max) {
  if (!prefs.HasKey(key)) return absent;
  constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
  const std::int32_t value = prefs.GetInt(key, kLow);
  // A failed read returns whichever fallback it was given, so two different fallbacks expose it. A
  // genuinely stored lowest value reads the same both times and goes on to the range check.
  if (value == kLow && prefs.GetInt(key, kHigh) == kHigh) {
    platform::Log::Warning("Stored \"" + std::string(key) + "\" is not a whole number; using " +
                           std::to_string(absent));
    return absent;
  }
  if (value < min || value > max) {
    const std::int32_t clamped = std::clamp(value, min, max);
    platform::Log::Warning("Stored \"" + std::string(key) + "\" is out of range; using " +
                           std::to_string(clamped));
    return clamped;
  }
  return value;
}

}  // namespace minigames
