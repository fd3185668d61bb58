// The shared purse behind the hopper's shop.
#include "minigames/hop/hop_shop.h"

#include <string>

#include "pet/player_prefs_key.h"
#include "shell/widgets/symbol_text.h"

namespace GameHop {

int HopShop::ReadPurse() {
  return PlayerPrefsKey::GetGameCoins();
}

void HopShop::ChargePurse(int price) {
  PlayerPrefsKey::AddGameCoins(-price);
}

std::string HopShop::CoinsLabel(int coins) const {
  return std::string(scenes::symbol_text::kCoin) + " " + std::to_string(coins);
}

}  // namespace GameHop
