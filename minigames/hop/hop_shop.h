// HopShop: the lane hopper's character shop, paid from the shared purse.
#pragma once

#include "minigames/shared/shop_panel.h"

namespace GameHop {

class HopShop final : public minigames_shared::ShopPanel {
 protected:
  int ReadPurse() override;
  void ChargePurse(int price) override;
  // The purse's coin before the number.
  std::string CoinsLabel(int coins) const override;
};

}  // namespace GameHop
