// The shared purse behind the hopper's shop.
#include "minigames/hop/hop_shop.h"

#include "pet/player_prefs_key.h"

namespace GameHop {

int HopShop::ReadPurse() {
  return PlayerPrefsKey::GetGameCoins();
}

void HopShop::ChargePurse(int price) {
  PlayerPrefsKey::AddGameCoins(-price);
}

}  // namespace GameHop
