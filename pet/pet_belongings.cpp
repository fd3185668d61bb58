// The pet's belongings in the settings store.
#include "pet/pet_belongings.h"

#include <cstdint>
#include <limits>
#include <string>

#include "pet/pet_strength.h"
#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
#include "platform/core/warn_once.h"
#include "platform/prefs/prefs.h"

namespace belongings {
namespace {

// Raised only after a change has been written, so a view that sees a new number can read the new
// values at once. It is unsigned and wraps to 0, so compare for a difference, not for greater.
unsigned changes = 0;
const platform::ResetHook kReset([] { changes = 0; });

platform::Prefs& Store() {
  return platform::Prefs::Of(*platform::Engine::Current());
}

std::string OwnedKey(const PetItem& item) {
  return std::string("Owned_") + item.name;
}
std::string PlacedKey(const PetItem& item) {
  return std::string("Placed_") + item.name;
}
std::string WornKey(WearSlot slot) {
  return std::string("Worn_") + SlotName(slot);
}

// Quotes the raw text of the value, because the typed getters would hide it behind their fallback.
void WarnBadValue(const std::string& key, const char* wanted) {
  platform::WarnOnce("Belongings", key, 0, [&] {
    const std::string value = Store().ValueText(key).value_or("");
    return "Belongings: " + key + " holds \"" + value + "\", not " + wanted + "; it reads as not owned";
  });
}

// The whole number under `key` from 0 to `max`; 0 when absent, and 0 with one warning when it is text, a
// decimal number or out of range.
int StoredCount(const std::string& key, int max) {
  platform::Prefs& prefs = Store();
  // An absent key is the normal state of an item never bought, so it must return before the range
  // check, which would warn.
  if (!prefs.HasKey(key)) return 0;
  // Serves as the fallback for a value that is no integer. Being negative, it fails the same range
  // check as a stored -5, so one test covers both cases.
  constexpr std::int32_t kNotAnInt = std::numeric_limits<std::int32_t>::min();
  const std::int32_t value = prefs.GetInt(key, kNotAnInt);
  if (value < 0 || value > max) {
    // The limit 99 is spelled out in this text, so it has to change together with kMaxFood.
    WarnBadValue(key, max == 1 ? "0 or 1" : "a count from 0 to 99");
    return 0;
  }
  return value;
}

// Both the highest stored value that counts as valid and the point where Buy refuses.
int MaxOwned(const PetItem& item) {
  return item.kind == PetItemKind::Food ? kMaxFood : 1;
}

}  // namespace

int Owned(const PetItem& item) {
  return StoredCount(OwnedKey(item), MaxOwned(item));
}

const PetItem* WornIn(WearSlot slot) {
  platform::Prefs& prefs = Store();
  const std::string key = WornKey(slot);
  if (!prefs.HasKey(key)) return nullptr;
  // A value of another type reads as the empty name, which no item has.
  const PetItem* item = FindPetItem(prefs.GetString(key, ""));
  // The null test must come first. The slot test rejects a neck item stored under the head key,
  // and the last test rejects an item whose ownership entry is gone.
  if (!item || item->slot != slot || Owned(*item) == 0) {
    WarnBadValue(key, "the name of an owned item for that slot");
    return nullptr;
  }
  return item;
}

// Compares addresses, so `item` has to be the catalogue entry that FindPetItem returns; a copy
// would never read as worn.
bool IsWorn(const PetItem& item) {
  return item.kind == PetItemKind::Wear && WornIn(item.slot) == &item;
}

bool IsPlaced(const PetItem& item) {
  return item.kind == PetItemKind::Decoration && Owned(item) == 1 && StoredCount(PlacedKey(item), 1) == 1;
}

Purchase Buy(const PetItem& item) {
  const int owned = Owned(item);
  // Tested before the price, so an owned item reports AlreadyOwned even when the purse is empty.
  if (owned >= MaxOwned(item))
    return item.kind == PetItemKind::Food ? Purchase::PantryFull : Purchase::AlreadyOwned;
  if (PlayerPrefsKey::GetGameCoins() < item.price) return Purchase::TooDear;
  platform::Prefs& prefs = Store();
  {
    platform::PrefsBatch batch(prefs);
    PlayerPrefsKey::AddGameCoins(-item.price);
    // With 98 servings this stores 99, and the next purchase gets PantryFull.
    prefs.SetInt(OwnedKey(item), owned + 1);
  }
  ++changes;
  return Purchase::Bought;
}

bool Feed(const PetItem& food) {
  const int owned = food.kind == PetItemKind::Food ? Owned(food) : 0;
  if (owned == 0) return false;
  platform::Prefs& prefs = Store();
  {
    platform::PrefsBatch batch(prefs);
    // At least one is owned here, so the count cannot go below 0. The last serving leaves a stored
    // 0, not an absent key.
    prefs.SetInt(OwnedKey(food), owned - 1);
    pet_strength::Change(food.strength);
  }
  ++changes;
  return true;
}

bool ToggleWorn(const PetItem& item) {
  if (item.kind != PetItemKind::Wear || Owned(item) == 0) {
    platform::Log::Warning(std::string("Belongings: ") + item.name + " is not owned and cannot be worn");
    return false;
  }
  const bool worn = IsWorn(item);
  if (worn) {
    // Removes the key, since WornIn would warn about an empty name left in it.
    Store().DeleteKey(WornKey(item.slot));
  } else {
    // A slot has a single key, so writing the new name also takes off whatever the slot held.
    Store().SetString(WornKey(item.slot), item.name);
  }
  ++changes;
  return !worn;
}

bool TogglePlaced(const PetItem& item) {
  if (item.kind != PetItemKind::Decoration || Owned(item) == 0) {
    platform::Log::Warning(std::string("Belongings: ") + item.name + " is not owned and cannot be placed");
    return false;
  }
  const bool placed = IsPlaced(item);
  Store().SetInt(PlacedKey(item), placed ? 0 : 1);
  ++changes;
  return !placed;
}

unsigned Changes() {
  return changes;
}

}  // namespace belongings
