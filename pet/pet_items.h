// The things the store sells the pet: food that restores its strength, things it wears (one per slot) and
// decorations for the living room. The store, the rooms and the saved keys all name items from this list.
#pragma once

#include <span>
#include <string_view>

enum class PetItemKind { Food, Wear, Decoration };
enum class WearSlot { None, Head, Neck };

struct PetItem {
  // Used verbatim in the buttons ("Buy_Apple") and the stored keys ("Owned_Apple").
  const char* name;
  // What the player reads.
  const char* title;
  PetItemKind kind;
  int price;
  // Food: the strength one serving gives back.
  int strength = 0;
  WearSlot slot = WearSlot::None;
  // What owning it means, for the store's card.
  const char* use = "";
};

std::span<const PetItem> PetItems();
// The item called `name`, or nullptr.
const PetItem* FindPetItem(std::string_view name);

// "Head", "Neck" ("" for None): the slot's part of "Worn_<Slot>".
const char* SlotName(WearSlot slot);
inline constexpr WearSlot kWearSlots[] = {WearSlot::Head, WearSlot::Neck};
