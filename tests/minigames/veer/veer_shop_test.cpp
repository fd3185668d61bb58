// The vehicle shop: its own purse under "Money", and damaged stored values that fall back to the first
// vehicle and the defaults with one warning each, keeping everything bought.
#include "minigames/veer/veer_shop.h"

#include <gtest/gtest.h>

#include "minigames/shared/shown_text.h"
#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_widget.h"
#include "tests/minigames/log_warnings.h"

namespace {

using GameVeer::VeerShop;
using platform::GameObject;

// Three vehicles: the first owned, the others at 300 and 500; a starting purse of 500.
VeerShop& Open(platform::testing::Harness& h) {
  GameObject& panel = h.engine().CreateGameObject("Shop");
  auto* shop = panel.AddComponent<VeerShop>();
  shop->moneyLeft = 500;
  GameObject& money = h.engine().CreateGameObject("TextMoney");
  money.AddComponent<platform::UILabel>();
  shop->coinsText = money;
  const int prices[] = {0, 300, 500};
  for (int i = 0; i < 3; ++i) {
    GameObject& button = h.engine().CreateGameObject("Vehicle" + std::to_string(i));
    button.AddComponent<platform::UISprite>();
    // The price label is a child of its button, so all three can share the name "TextPrice".
    h.engine().CreateGameObject("TextPrice", &button.transform()).AddComponent<platform::UILabel>();
    // A lock state of 1 means owned. Each vehicle has its own unlock key built from its index,
    // such as "Van1Unlock", and the tests read and damage the stored values by these names.
    shop->shopItems.push_back(
        GameVeer::Types::ShopItem{button, i == 0 ? 1 : 0, prices[i], "Van" + std::to_string(i) + "Unlock"});
  }
  // The panel, label and items are complete before this step, because the tests read the shop's
  // starting state straight after it. Stored values a test wants in effect must be written before
  // Open().
  h.Step();
  return *shop;
}

TEST(VeerShop, APurchaseSpendsTheShopsOwnMoneyNotTheSharedPurse) {
  platform::testing::Harness h;
  // Taken before the shop exists, so the last check catches a change made by opening it as well as
  // by buying.
  const int purse = PlayerPrefsKey::GetGameCoins();
  VeerShop& shop = Open(h);
  auto MoneyShown = [&] { return minigames_shared::ShownText(*shop.coinsText.get()); };
  EXPECT_EQ(MoneyShown(), "500");
  // 500 less 300 leaves 200. The purchase also stores the unlock and makes the vehicle the current
  // choice.
  shop.BuyItem(1);
  EXPECT_EQ(h.prefs().GetInt("Money", -1), 200);
  EXPECT_EQ(h.prefs().GetInt("Van1Unlock", 0), 1);
  EXPECT_EQ(h.prefs().GetInt("CurrentPlayer", -1), 1);
  EXPECT_EQ(MoneyShown(), "200");
  // A refused purchase leaves the choice on vehicle 1, not on the one that was tapped.
  shop.BuyItem(2);
  EXPECT_EQ(shop.currentItem, 1) << "200 does not buy a vehicle of 500";
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse);
}

TEST(VeerShop, DamagedStoredValuesFallBackWithOneWarningEachAndKeepWhatWasBought) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*damage)(platform::Prefs&);
  };
  const Case cases[] = {
      {"a locked vehicle chosen", [](platform::Prefs& p) { p.SetInt("CurrentPlayer", 2); }},
      {"a missing vehicle chosen", [](platform::Prefs& p) { p.SetInt("CurrentPlayer", 7); }},
      {"the choice as text", [](platform::Prefs& p) { p.SetString("CurrentPlayer", "van"); }},
      {"the money as text", [](platform::Prefs& p) { p.SetString("Money", "lots"); }},
      {"an unlock key as a number", [](platform::Prefs& p) { p.SetFloat("Van2Unlock", 1.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case, so the damage of one does not add warnings to the next.
    platform::testing::Harness h;
    // Stored in every case before the damage, to show that the fallback repairs the bad value
    // alone and does not reset the purchases.
    h.prefs().SetInt("Van1Unlock", 1);
    c.damage(h.prefs());
    // The warnings are a running count, so only the difference belongs to this case.
    const int before = minigames_test::Warnings();
    VeerShop& shop = Open(h);
    EXPECT_EQ(minigames_test::Warnings() - before, 1);
    EXPECT_EQ(shop.currentItem, 0);
    EXPECT_EQ(shop.coinsLeft, 500) << "the starting purse";
    EXPECT_EQ(shop.shopItems[1].lockState, 1) << "the bought van stays bought";
    // Also holds for the case that stores 1.0 as a float under "Van2Unlock": a value of the wrong
    // type does not count as bought.
    EXPECT_EQ(shop.shopItems[2].lockState, 0);
    EXPECT_EQ(h.prefs().GetInt("Van1Unlock", 0), 1);
  }
}

}  // namespace
