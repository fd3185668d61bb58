// The store's list.
#include "pet/pet_items.h"

namespace {

// Holds the fixed item table and answers lookups on it: the whole list as a span, one entry by
// exact name, and the text for a wear slot. The span and pointers handed out refer to this static
// array, so they stay valid while the program runs.
constexpr PetItem kItems[] = {
    {"Apple", "Apple", PetItemKind::Food, 20, 10, WearSlot::None, "Food: +10 strength"},
    {"Cake", "Cake", PetItemKind::Food, 60, 35, WearSlot::None, "Food: +35 strength"},
    {"Cap", "Cap", PetItemKind::Wear, 120, 0, WearSlot::Head, "Worn on the head"},
    {"Crown", "Crown", PetItemKind::Wear, 300, 0, WearSlot::Head, "Worn on the head"},
    {"Bow", "Bow", PetItemKind::Wear, 90, 0, WearSlot::Neck, "Worn at the neck"},
    {"Plant", "Plant", PetItemKind::Decoration, 80, 0, WearSlot::None, "For the living room"},
    {"WallpaperMint", "Mint wallpaper", PetItemKind::Decoration, 150, 0, WearSlot::None, "Living room walls"},
    {"RugStar", "Star rug", PetItemKind::Decoration, 120, 0, WearSlot::None, "Living room floor"},
};

}  // namespace

std::span<const PetItem> PetItems() {
  return kItems;
}

const PetItem* FindPetItem(std::string_view name) {
  for (const PetItem& item : kItems) {
    // Compares characters, so case counts: "Cap" finds its entry and "cap" gives nullptr.
    if (name == item.name) return &item;
  }
  return nullptr;
}

const char* SlotName(WearSlot slot) {
  switch (slot) {
    case WearSlot::Head:
      return "Head";
    case WearSlot::Neck:
      return "Neck";
    case WearSlot::None:
      break;
  }
  return "";
}
