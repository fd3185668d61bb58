// What the pet owns, wears and has placed, kept in the settings store: "Owned_<Item>" (food: how many;
// others 1), "Worn_Head" / "Worn_Neck" (the item's name; absent when nothing is worn) and "Placed_<Item>"
// (1 or 0). A stored value of the wrong type or out of range reads as not owned, with one warning.
#pragma once

#include "pet/pet_items.h"

namespace belongings {

// The most servings of one food the pet keeps.
inline constexpr int kMaxFood = 99;

int Owned(const PetItem& item);
// The owned item worn in `slot`, or nullptr.
const PetItem* WornIn(WearSlot slot);
bool IsWorn(const PetItem& item);
// An owned decoration that is placed.
bool IsPlaced(const PetItem& item);

enum class Purchase { Bought, TooDear, AlreadyOwned, PantryFull };
// Takes the price from the purse and adds the item, in one settings batch: a kill leaves both or neither.
// Anything but Bought changes nothing.
Purchase Buy(const PetItem& item);
// Uses one serving of `food` and gives its strength back; false (nothing changed) when none is owned.
bool Feed(const PetItem& food);
// Puts an owned wearable on (taking off what its slot had) or takes it off; returns whether it is worn.
bool ToggleWorn(const PetItem& item);
// Places an owned decoration or takes it away; returns whether it is placed.
bool TogglePlaced(const PetItem& item);

// Counts the changes made through this file since the process started, so a view redraws only when it moved.
unsigned Changes();

}  // namespace belongings
