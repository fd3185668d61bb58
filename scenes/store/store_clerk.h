// StoreClerk: the store's counter. The "Buy_<Item>" buttons call Buy with the item's name; the clerk takes
// the price from the purse, says what happened on the store's message line and updates the cards.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pet/pet_belongings.h"
#include "pet/pet_items.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class UILabel;
}

namespace scenes {

class StoreClerk : public platform::Behaviour {
 public:
  platform::Ref<platform::UILabel> message;
  // Each item's "what you have" line on its card.
  std::vector<std::pair<const PetItem*, platform::Ref<platform::UILabel>>> owned;

  void Start() override;
  const platform::OperationTable* Operations() const override;

  void Buy(std::string item);

  // What the message line says after `result` for `item`, with `coins` in the purse afterwards.
  static std::string Says(const PetItem& item, belongings::Purchase result, int coins);
  // The card's line for what the pet has of `item`.
  static std::string HaveLine(const PetItem& item);

 private:
  void ShowOwned();
};

}  // namespace scenes
