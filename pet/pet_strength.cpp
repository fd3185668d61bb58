// The strength clock applied to the settings store.
#include "pet/pet_strength.h"

#include <algorithm>
#include <optional>
#include <string>

#include "pet/player_prefs_key.h"
#include "pet/strength_clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

namespace pet_strength {
namespace {

constexpr const char* kTimeKey = "StrengthTime";

platform::Prefs& Store() {
  return platform::Prefs::Of(*platform::Engine::Current());
}

// The stored time of the last drop: our own stamp, else the values store's month and second; a key that is
// there but cannot be read is reported and passed over.
std::optional<std::int64_t> StoredStamp(platform::Prefs& prefs, std::int64_t now) {
  for (const char* key : {kStampKey, kTimeKey}) {
    if (!prefs.HasKey(key)) continue;
    const std::string text = prefs.GetString(key, "");
    const auto stamp = key == kStampKey ? ParseStamp(text) : ParseStrengthTime(text, now);
    if (stamp) return stamp;
    platform::Log::Warning("Strength: the stored time " + std::string(key) + " \"" + text +
                           "\" cannot be read; the strength counts from now");
  }
  return std::nullopt;
}

// Settles and stores the strength plus `delta`.
int Apply(int delta) {
  const std::optional<std::int64_t> now = LocalSeconds(platform::WallClock::Now());
  if (!now) {
    platform::Log::Error("Strength: the wall clock gives no valid date");
    return Stored();
  }
  platform::Prefs& prefs = Store();
  const std::optional<std::int64_t> stamp = StoredStamp(prefs, *now);
  const Settled settled = Settle(PlayerPrefsKey::GetStrengthValue(), stamp, *now);
  if (settled.stampAhead) {
    platform::Log::Warning("Strength: the stored time is ahead of the clock; the strength counts from now");
  }
  const int strength = std::clamp(settled.strength + delta, 0, kMax);
  const bool sameStamp = stamp == settled.stamp && prefs.HasKey(kStampKey) && prefs.HasKey(kTimeKey);
  if (sameStamp && strength == PlayerPrefsKey::GetStrengthValue()) return strength;
  platform::PrefsBatch batch(prefs);
  PlayerPrefsKey::SetStrengthValue(strength);
  prefs.SetString(kTimeKey, FormatStrengthTime(settled.stamp));
  prefs.SetString(kStampKey, FormatStamp(settled.stamp));
  return strength;
}

}  // namespace

int SettleNow() {
  return Apply(0);
}

int Change(int delta) {
  return Apply(delta);
}

int Stored() {
  return std::clamp(PlayerPrefsKey::GetStrengthValue(), 0, kMax);
}

}  // namespace pet_strength
