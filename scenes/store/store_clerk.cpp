// Selling at the counter.
#include "scenes/store/store_clerk.h"

#include "pet/player_prefs_key.h"
#include "platform/core/log.h"
#include "platform/ui/ui_widget.h"

namespace scenes {

// Shows what the pet had before this visit; afterwards only Buy refreshes the cards.
void StoreClerk::Start() {
  ShowOwned();
}

// An unknown name returns before the purse, the message line or the cards are touched.
void StoreClerk::Buy(std::string item) {
  const PetItem* wanted = FindPetItem(item);
  if (!wanted) {
    platform::Log::Error("Store: there is no item \"" + item + "\" to buy");
    return;
  }
  const belongings::Purchase result = belongings::Buy(*wanted);
  const std::string says = Says(*wanted, result, PlayerPrefsKey::GetGameCoins());
  platform::Log::Info("Store: " + says);
  // Without a label the sentence is still in the log, and the cards are still refreshed.
  if (platform::UILabel* line = message.get()) line->text = says;
  ShowOwned();
}

std::string StoreClerk::Says(const PetItem& item, belongings::Purchase result, int coins) {
  const std::string name = item.title;
  switch (result) {
    case belongings::Purchase::Bought:
      // Any kind other than Food and Wear falls through to the living room sentence, so a new kind
      // needs its own branch here.
      return item.kind == PetItemKind::Food   ? "Bought: " + name + ". Feed it in the kitchen."
             : item.kind == PetItemKind::Wear ? "Bought: " + name + ". Put it on in the bedroom's wardrobe."
                                              : "Bought: " + name + ". Place it in the living room.";
    // The one result that quotes `coins`: a price of 50 with 20 in the purse reads "costs 50
    // coins; the purse has 20".
    case belongings::Purchase::TooDear:
      return name + " costs " + std::to_string(item.price) + " coins; the purse has " +
             std::to_string(coins) + ". Earn more in the mini-games!";
    case belongings::Purchase::AlreadyOwned:
      return "Pompom has the " + name + " already.";
    case belongings::Purchase::PantryFull:
      return "The pantry is full of " + name + ".";
  }
  return {};
}

std::string StoreClerk::HaveLine(const PetItem& item) {
  // Food shows its count, so 3 gives "In the pantry: 3"; for other kinds any count but 0 gives
  // "Owned". Zero gives an empty text, which blanks the line.
  const int have = belongings::Owned(item);
  if (item.kind == PetItemKind::Food) return have == 0 ? "" : "In the pantry: " + std::to_string(have);
  return have == 0 ? "" : "Owned";
}

void StoreClerk::ShowOwned() {
  // A label may be gone and is skipped, but `item` is dereferenced unchecked, so each entry needs
  // a valid item.
  for (auto& [item, label] : owned) {
    if (platform::UILabel* line = label.get()) line->text = HaveLine(*item);
  }
}

const platform::OperationTable* StoreClerk::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(StoreClerk, Buy)};
  return &table;
}

}  // namespace scenes
