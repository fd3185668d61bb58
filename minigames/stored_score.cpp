// Reading the mini-games' stored best scores.
#include "minigames/stored_score.h"

#include <climits>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

namespace minigames {

// Checks the key, then the type, then the sign, and gives 0 at the first failure; only an absent
// key passes without a warning.
int ReadStoredScore(const platform::Prefs& prefs, std::string_view key) {
  if (!prefs.HasKey(key)) return 0;
  const int value = prefs.GetInt(key, INT_MIN);
  // No valid score equals INT_MIN, so one read is enough to tell a wrong type.
  if (value == INT_MIN) {
    platform::Log::Warning("Stored score \"" + std::string(key) +
                           "\" is not a whole number; reading it as 0");
    return 0;
  }
  if (value < 0) {
    platform::Log::Warning("Stored score \"" + std::string(key) + "\" is negative; reading it as 0");
    return 0;
  }
  return value;
}

}  // namespace minigames
