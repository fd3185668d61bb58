// The shop's rules: prices, locks, the chosen item and the tint of each button.
#include "minigames/shared/shop_panel.h"

#include "minigames/shared/shown_text.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

namespace minigames_shared {

// Runs a shop whose locks and chosen index live in the preferences store, while derived classes
// supply the purse. Start reads the purse and the choice before UpdateItems, which needs the
// choice for its tints. BuyItem redraws on each path that gets past the index check.
void ShopPanel::Start() {
  coinsLeft = ReadPurse();
  if (platform::GameObject* text = coinsText.get()) ShowText(*text, CoinsLabel(coinsLeft));
  currentItem = ReadChoice();
  UpdateItems();
}

// currentItem is its own fallback, so the value set on the panel stands until a choice is stored.
int ShopPanel::ReadChoice() {
  return platform::Prefs::Of(engine()).GetInt(playerPrefsName, currentItem);
}

void ShopPanel::UpdateItems() {
  platform::Prefs& prefs = platform::Prefs::Of(engine());
  for (std::size_t i = 0; i < shopItems.size(); ++i) {
    ShopItem& item = shopItems[i];
    // The item's present lockState is the fallback, so an item set up as unlocked stays open with
    // nothing stored.
    item.lockState = prefs.GetInt(item.playerPrefsName, item.lockState);
    platform::GameObject* button = item.itemButton.get();
    if (!button) continue;
    platform::GameObject* price = Child(*button, "TextPrice");
    const bool locked = item.lockState <= 0;
    if (price) {
      price->SetActive(locked);
      if (locked) ShowText(*price, CoinsLabel(item.costToUnlock));
    }
    // A locked item keeps the unselected tint even when currentItem points at it.
    const platform::Color tint =
        !locked && static_cast<int>(i) == currentItem ? selectedColor : unselectedColor;
    TintGraphic(*button, tint);
    if (platform::GameObject* picture = item.picture.get()) TintGraphic(*picture, tint);
  }
}

bool ShopPanel::ValidItem(int itemNumber) const {
  if (itemNumber >= 0 && itemNumber < static_cast<int>(shopItems.size())) return true;
  platform::Log::Warning("Shop: there is no item " + std::to_string(itemNumber));
  return false;
}

void ShopPanel::BuyItem(int itemNumber) {
  if (!ValidItem(itemNumber)) return;
  ShopItem& item = shopItems[static_cast<std::size_t>(itemNumber)];
  platform::Prefs& prefs = platform::Prefs::Of(engine());
  // One transaction: a process killed mid-purchase keeps both the price and the unlock, or neither.
  platform::PrefsBatch batch(prefs);
  if (item.lockState <= 0) {
    // With 50 coins and a price of 80 nothing is stored and the choice stays; exactly 80 coins
    // buys the item and leaves 0.
    if (coinsLeft < item.costToUnlock) {
      UpdateItems();
      return;
    }
    item.lockState = 1;
    prefs.SetInt(item.playerPrefsName, 1);
    coinsLeft -= item.costToUnlock;
    if (platform::GameObject* text = coinsText.get()) ShowText(*text, CoinsLabel(coinsLeft));
    ChargePurse(item.costToUnlock);
  }
  // An item already unlocked comes straight here and is picked without a charge.
  currentItem = itemNumber;
  prefs.SetInt(playerPrefsName, currentItem);
  UpdateItems();
}

void ShopPanel::SelectItem(int itemNumber) {
  currentItem = itemNumber;
  platform::Prefs::Of(engine()).SetInt(playerPrefsName, currentItem);
}

const platform::OperationTable* ShopPanel::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(ShopPanel, UpdateItems),
      PLATFORM_OP(ShopPanel, BuyItem),
      PLATFORM_OP(ShopPanel, SelectItem),
  };
  return &table;
}

}  // namespace minigames_shared
