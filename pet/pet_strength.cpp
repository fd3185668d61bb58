// The strength clock applied to the settings store.
#include "pet/pet_strength.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "pet/player_prefs_key.h"
#include "pet/strength_clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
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
    const std::string_view text = prefs.PeekString(key);
    const auto stamp = key == kStampKey ? ParseStamp(text) : ParseStrengthTime(text, now);
    if (stamp) return stamp;
    platform::Log::Warning("Strength: the stored time " + std::string(key) + " \"" + std::string(text) +
                           "\" cannot be read; the strength counts from now");
  }
  return std::nullopt;
}

// The stamp as last read or written, while the store has committed nothing since: a room settles every
// minute, and reading the stamp's text each time would allocate.
struct KnownStamp {
  const platform::Prefs* store = nullptr;
  std::uint64_t commits = 0;
  std::int64_t stamp = 0;
};
KnownStamp known;
const platform::ResetHook kForget([] { known = {}; });

std::optional<std::int64_t> CurrentStamp(platform::Prefs& prefs, std::int64_t now) {
  if (known.store == &prefs && known.commits == prefs.commits() && known.stamp <= now) return known.stamp;
  return StoredStamp(prefs, now);
}

// Settles and stores the strength plus `delta`.
int Apply(int delta) {
  const std::optional<std::int64_t> now = LocalSeconds(platform::WallClock::Now());
  if (!now) {
    platform::Log::Error("Strength: the wall clock gives no valid date");
    return Stored();
  }
  platform::Prefs& prefs = Store();
  const std::optional<std::int64_t> stamp = CurrentStamp(prefs, *now);
  const Settled settled = Settle(PlayerPrefsKey::GetStrengthValue(), stamp, *now);
  if (settled.stampAhead) {
    platform::Log::Warning("Strength: the stored time is ahead of the clock; the strength counts from now");
  }
  const int strength = std::clamp(settled.strength + delta, 0, kMax);
  const bool sameStamp = stamp == settled.stamp && prefs.HasKey(kStampKey) && prefs.HasKey(kTimeKey);
  if (!sameStamp || strength != PlayerPrefsKey::GetStrengthValue()) {
    platform::PrefsBatch batch(prefs);
    PlayerPrefsKey::SetStrengthValue(strength);
    prefs.SetString(kTimeKey, FormatStrengthTime(settled.stamp));
    prefs.SetString(kStampKey, FormatStamp(settled.stamp).view());
  }
  // Inside an outer batch the commit count moves only when it ends; the next settle then reads the store.
  known = {&prefs, prefs.commits(), settled.stamp};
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
