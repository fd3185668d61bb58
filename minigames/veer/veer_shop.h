// VeerShop: the runner's vehicle shop. Its purse is its own stored number ("Money"), not the shared purse;
// prices and the purse are shown with an optional suffix. VeerGarageFund lets the road's gems fill it, and
// VeerGarage puts the chosen vehicle on the road.
#pragma once

#include <string>

#include "minigames/shared/shop_panel.h"
#include "minigames/veer/veer_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class VeerGameController;

namespace GameVeer {

class VeerShop final : public minigames_shared::ShopPanel {
 public:
  std::string moneyPlayerPrefs = "Money";
  // The purse when nothing is stored yet.
  int moneyLeft = 0;
  std::string moneyTextSuffix;

  // Adds `amount` to the stored money and shows it; the shop need not be on screen.
  void AddMoney(int amount);

 protected:
  int ReadPurse() override;
  void ChargePurse(int price) override;
  std::string CoinsLabel(int coins) const override;
  // The stored vehicle when it is one the player has; else the first, with a warning. A damaged unlock key
  // reads as the item's own lock state, with a warning, and is left as it is.
  int ReadChoice() override;
};

// On the controller's object, where the road's touch rules reach it while the garage is hidden: a gem's
// rule credits the garage's money through it, so that every vehicle can be earned by driving.
class VeerGarageFund final : public platform::Behaviour {
 public:
  platform::Ref<VeerShop> shop;

  const platform::OperationTable* Operations() const override;
  void AddMoney(int amount);
};

// Between the shop and the controller: the vehicle the shop has chosen is the one that drives, and the shop
// shows only until the first drive starts (a vehicle swapped mid-run would start from the start line).
class VeerGarage final : public platform::Behaviour {
 public:
  platform::Ref<VeerShop> shop;
  platform::Ref<VeerGameController> game;
  // Hidden once the game has started.
  platform::Ref<platform::GameObject> shopArea;

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  // Buys or picks vehicle `itemNumber`; a vehicle that is the shop's choice afterwards takes the road.
  void Pick(int itemNumber);

 private:
  void Drive();
};

}  // namespace GameVeer
