// The runner's own purse behind the shop, the checked stored choice, and the garage.
#include "minigames/veer/veer_shop.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "minigames/shared/shown_text.h"
#include "minigames/shared/stored_int.h"
#include "minigames/veer/veer_game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

namespace GameVeer {

namespace {
// Keeps the runner's money in the preferences, checks the stored vehicle choice, and passes the
// chosen vehicle to the game controller. Gem money goes from VeerGarageFund to VeerShop::AddMoney,
// which updates the stored number, coinsLeft and the label together. A pick goes through BuyItem
// and then Drive, which calls SetPlayer only before the game starts and only for an unlocked
// vehicle.
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
}  // namespace

int VeerShop::ReadPurse() {
  return minigames::ReadStoredInt(platform::Prefs::Of(engine()), moneyPlayerPrefs, moneyLeft, 0, kHighest);
}

void VeerShop::ChargePurse(int) {
  // The panel has already taken the price off the purse it shows.
  platform::Prefs::Of(engine()).SetInt(moneyPlayerPrefs, coinsLeft);
}

void VeerShop::AddMoney(int amount) {
  // Starts from the stored purse, not coinsLeft, which may be stale while the shop is hidden. The
  // 64-bit sum cannot overflow: 2147483600 plus 100 is clamped to 2147483647, and a loss larger
  // than the purse ends at 0.
  const std::int64_t sum = static_cast<std::int64_t>(ReadPurse()) + amount;
  coinsLeft = static_cast<int>(std::clamp<std::int64_t>(sum, 0, kHighest));
  platform::Prefs::Of(engine()).SetInt(moneyPlayerPrefs, coinsLeft);
  if (platform::GameObject* text = coinsText.get()) minigames_shared::ShowText(*text, CoinsLabel(coinsLeft));
}

std::string VeerShop::CoinsLabel(int coins) const {
  return std::to_string(coins) + moneyTextSuffix;
}

int VeerShop::ReadChoice() {
  const platform::Prefs& prefs = platform::Prefs::Of(engine());
  // Lock states must be loaded before the choice is judged, because the ownership test below reads
  // them.
  for (minigames_shared::ShopItem& item : shopItems) {
    item.lockState = minigames::ReadStoredInt(prefs, item.playerPrefsName, item.lockState, kLowest, kHighest);
  }
  const int first = currentItem;
  const int stored = minigames::ReadStoredInt(prefs, playerPrefsName, first, kLowest, kHighest);
  // The range is tested before the index is used: with three items, a stored 3 fails here without
  // touching the list.
  const bool owned = stored >= 0 && stored < static_cast<int>(shopItems.size()) &&
                     shopItems[static_cast<std::size_t>(stored)].lockState > 0;
  // A choice equal to the starting item passes without a warning even if it is locked, which is
  // why Drive tests the lock again.
  if (owned || stored == first) return stored;
  platform::Log::Warning("Stored \"" + playerPrefsName + "\" names no vehicle the player has; using " +
                         std::to_string(first));
  return first;
}

void VeerGarageFund::AddMoney(int amount) {
  if (VeerShop* garage = shop.get()) garage->AddMoney(amount);
}

const platform::OperationTable* VeerGarageFund::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(VeerGarageFund, AddMoney)};
  return &table;
}

void VeerGarage::Start() {
  Drive();
}

void VeerGarage::Update() {
  VeerGameController* controller = game.get();
  platform::GameObject* area = shopArea.get();
  // Equal values mean the area is in the wrong state, shown during a game or hidden before one, so
  // SetActive is called only when something has to change.
  if (controller && area && area->activeSelf() == controller->gameStart)
    area->SetActive(!controller->gameStart);
}

void VeerGarage::Pick(int itemNumber) {
  VeerShop* panel = shop.get();
  if (!panel) return;
  panel->BuyItem(itemNumber);
  // Read after BuyItem: if the purchase did not make this item the current one, the vehicle on the
  // road stays.
  if (panel->currentItem == itemNumber) Drive();
}

void VeerGarage::Drive() {
  VeerShop* panel = shop.get();
  VeerGameController* controller = game.get();
  if (!panel || !controller || controller->gameStart) return;
  const int chosen = panel->currentItem;
  if (chosen < 0 || chosen >= static_cast<int>(panel->shopItems.size())) return;
  if (panel->shopItems[static_cast<std::size_t>(chosen)].lockState > 0) controller->SetPlayer(chosen);
}

const platform::OperationTable* VeerGarage::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(VeerGarage, Pick)};
  return &table;
}

}  // namespace GameVeer
