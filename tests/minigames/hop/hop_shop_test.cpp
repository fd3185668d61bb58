// The character shop and the hopper's way out: purchases against the purse, the chosen character, and the
// back key that pays nothing.
#include "minigames/hop/hop_shop.h"

#include <gtest/gtest.h>

#include "minigames/hop/hop_game_controller.h"
#include "minigames/shared/shown_text.h"
#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_widget.h"
#include "shell/scene_names.h"

namespace {

using GameHop::HopShop;
using platform::GameObject;
using platform::testing::Harness;

// Tests a shop of two items built by hand, then the back key in the shipped scene. Open stores the
// purse, wires labels, buttons and pictures to the shop and steps a frame so that it can show
// them; the pointers are null until then, so each shop test calls it first. Purchases are checked
// both in the stored settings and in what the widgets show. The back key cases each bring a fresh
// game to one state, press the key once and compare scene, purse and pause.
class HopShopTest : public ::testing::Test {
 protected:
  Harness h;
  HopShop* shop = nullptr;
  GameObject* coins = nullptr;
  GameObject* buttons[2]{};
  GameObject* pictures[2]{};

  void Open(int purse) {
    // The purse has to be stored before the step below, since the shop takes its coins from the
    // settings.
    h.prefs().SetInt("GameCoins", purse);
    GameObject& panel = h.engine().CreateGameObject("Shop");
    shop = panel.AddComponent<HopShop>();
    coins = &h.engine().CreateGameObject("TextCoins");
    coins->AddComponent<platform::UILabel>();
    shop->coinsText = *coins;
    for (int i = 0; i < 2; ++i) {
      buttons[i] = &h.engine().CreateGameObject("Item" + std::to_string(i));
      buttons[i]->AddComponent<platform::UISprite>();
      h.engine().CreateGameObject("TextPrice", &buttons[i]->transform()).AddComponent<platform::UILabel>();
      pictures[i] = &h.engine().CreateGameObject("Portrait", &buttons[i]->transform());
      pictures[i]->AddComponent<platform::UISprite>();
      // Item 0 starts unlocked (1) and item 1 locked (0), both priced at 100. The text is the
      // settings key under which the unlock is kept, "RivuvaUnlock" for item 1.
      shop->shopItems.push_back(GameHop::Types::ShopItem{*buttons[i], i == 0 ? 1 : 0, 100,
                                                         i == 0 ? "Free" : "RivuvaUnlock", *pictures[i]});
    }
    h.Step();
  }
  std::string Price(int i) {
    return std::string(minigames_shared::ShownText(*minigames_shared::Child(*buttons[i], "TextPrice")));
  }
  // The button's tint, which its picture shares.
  platform::Color Tint(int i) {
    const platform::Color tint = buttons[i]->GetComponent<platform::UISprite>()->color;
    // Checked on each read, so a test that asks for a button's tint also fails if the picture was
    // left in another colour.
    EXPECT_EQ(pictures[i]->GetComponent<platform::UISprite>()->color, tint) << "the picture of item " << i;
    return tint;
  }
};

TEST_F(HopShopTest, StartShowsThePurseThePricesAndTheChoice) {
  Open(120);
  EXPECT_EQ(minigames_shared::ShownText(*coins), "\uE009 120");
  EXPECT_EQ(Price(1), "\uE009 100");
  // An unlocked item has nothing to pay, so its price label is switched off.
  EXPECT_FALSE(minigames_shared::Child(*buttons[0], "TextPrice")->activeSelf());
  EXPECT_EQ(Tint(0), shop->selectedColor);
  EXPECT_EQ(Tint(1), shop->unselectedColor);
}

TEST_F(HopShopTest, TooFewCoinsBuyNothingAndKeepTheChoice) {
  Open(90);
  // With 90 coins against a price of 100 the purchase stops before anything changes: no charge, no
  // unlock key and no new choice.
  shop->BuyItem(1);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 90);
  EXPECT_FALSE(h.prefs().HasKey("RivuvaUnlock"));
  EXPECT_EQ(shop->currentItem, 0);
  EXPECT_EQ(h.prefs().GetInt("CurrentPlayer", 0), 0);
}

TEST_F(HopShopTest, EnoughCoinsUnlockChargeAndSelect) {
  Open(150);
  // 150 less 100 leaves 50, and the settings, the shop's own count and the label must all agree on
  // it.
  shop->BuyItem(1);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
  EXPECT_EQ(shop->coinsLeft, 50);
  EXPECT_EQ(minigames_shared::ShownText(*coins), "\uE009 50");
  EXPECT_EQ(h.prefs().GetInt("RivuvaUnlock", 0), 1);
  EXPECT_EQ(h.prefs().GetInt("CurrentPlayer", -1), 1);
  EXPECT_FALSE(minigames_shared::Child(*buttons[1], "TextPrice")->activeSelf());
  EXPECT_EQ(Tint(1), shop->selectedColor);
  shop->BuyItem(1);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50) << "an unlocked item is only chosen again";
}

TEST_F(HopShopTest, ButtonsCarryTheItemAsText) {
  Open(150);
  // Here the index arrives as text through a message, where the other tests pass a number
  // directly; both must lead to the same item.
  shop->gameObject().SendMessage("BuyItem", std::string_view("1"));
  EXPECT_EQ(h.prefs().GetInt("CurrentPlayer", -1), 1);
  shop->gameObject().SendMessage("SelectItem", std::string_view("0"));
  EXPECT_EQ(h.prefs().GetInt("CurrentPlayer", -1), 0);
}

// The back key acts once, on what is on top.
struct BackKeyCase {
  const char* name;
  // Brings a freshly loaded game to the state in which the key is pressed. The lambdas in the
  // table capture nothing, so they convert to this plain function pointer.
  void (*reach)(GameHop::HopGameController& game);
  const char* sceneAfter;
  // Compared only if the hop scene is still active after the key; for the cases that leave for the
  // hub it plays no part.
  bool pausedAfter;
};

const BackKeyCase kBackKeyCases[] = {
    {"start screen: to the hub", [](GameHop::HopGameController&) {}, SceneNames::kGames, false},
    {"running: to the hub", [](GameHop::HopGameController& g) { g.Unpause(); }, SceneNames::kGames, false},
    {"paused after a start: back to the run",
     [](GameHop::HopGameController& g) {
       // The start screen is paused too, but there the key leaves for the hub. Starting the run
       // before pausing is what makes the key resume it instead.
       g.Unpause();
       g.Pause();
     },
     SceneNames::kGameHop, false},
    {"game over: to the hub",
     [](GameHop::HopGameController& g) {
       g.Unpause();
       g.GameOverSet();
     },
     SceneNames::kGames, false},
};

TEST(HopBackKey, ActsOnceOnWhatIsOnTopAndPaysNothingOnTheWayOut) {
  for (const BackKeyCase& c : kBackKeyCases) {
    // A harness for each case keeps coins, settings and scene from carrying over into the next.
    Harness h;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameHop));
    auto* game = h.FindObjectOfType<GameHop::HopGameController>();
    ASSERT_TRUE(game);
    c.reach(*game);
    h.Step();
    // Read after the state is reached and a frame has run, so whatever a game over pays is already
    // counted and a later difference could only come from the key press.
    const int purse = PlayerPrefsKey::GetGameCoins();
    h.PressKey("escape");
    EXPECT_EQ(h.ActiveSceneName(), c.sceneAfter) << c.name;
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), purse) << c.name;
    // The controller belongs to the hop scene, so it is looked at only while that scene is still
    // the active one.
    if (h.ActiveSceneName() == SceneNames::kGameHop) {
      EXPECT_EQ(game->isPaused, c.pausedAfter) << c.name;
      // Clearing the pause flag is not enough: the clock must run again too.
      EXPECT_GT(h.engine().time.timeScale, 0) << c.name;
    }
  }
}

}  // namespace
