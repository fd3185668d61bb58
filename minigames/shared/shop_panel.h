// ShopPanel: the character shop both lane games use. Buttons buy or pick a character; a locked one shows its
// price. Which purse pays is the game's choice (the shared purse, or a game's own coins), so each game's
// shop derives from this and says how to read and charge it.
#pragma once

#include <string>
#include <vector>

#include "minigames/shared/lane_records.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"

namespace minigames_shared {

class ShopPanel : public platform::Behaviour {
 public:
  // The purse as shown.
  int coinsLeft = 0;
  platform::Ref<platform::GameObject> coinsText;
  std::vector<ShopItem> shopItems;
  int currentItem = 0;
  std::string playerPrefsName = "CurrentPlayer";
  platform::Color unselectedColor{0.6f, 0.6f, 0.6f, 1};
  platform::Color selectedColor{1, 1, 1, 1};

  void Start() override;
  const platform::OperationTable* Operations() const override;

  // Reads each item's lock from the store, tints the buttons and their pictures and shows the prices of the
  // locked ones.
  void UpdateItems();
  // Unlocks (when the purse allows) and picks the item; the price and the unlock are stored together.
  void BuyItem(int itemNumber);
  // Picks the item without a lock check.
  void SelectItem(int itemNumber);

 protected:
  virtual int ReadPurse() = 0;
  // Takes `price` from the purse; called inside the purchase's store batch.
  virtual void ChargePurse(int price) = 0;
  virtual std::string CoinsLabel(int coins) const { return std::to_string(coins); }
  // The stored choice, read when the panel starts.
  virtual int ReadChoice();

 private:
  bool ValidItem(int itemNumber) const;
};

}  // namespace minigames_shared
