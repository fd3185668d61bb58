// What the pet owns: purchases take the price and add the item as one, or change nothing; stored values of
// the wrong type or range read as not owned, with one warning; food feeds, wearables take turns in a slot.
#include "pet/pet_belongings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "pet/player_prefs_key.h"
#include "platform/core/log.h"
#include "platform/core/wall_clock.h"
#include "platform/testing/harness.h"
#include "tests/case_name.h"
#include "tests/platform/prefs/prefs_fixture.h"

namespace {

using belongings::Purchase;
using platform::testing::Harness;
using platform::testing::HarnessOptions;

// Writes raw prefs through the harness, calls the belongings functions on items looked up by name,
// and checks the answer as well as the keys left behind. Ownership is a count under "Owned_" and
// the item's name, a worn item is a name under "Worn_" and the slot, and a placed one is a flag
// under "Placed_". Two tables feed the parameterised tests for purchases and bad values, and
// single tests cover feeding, wearing and placing. The last test runs purchases in a child
// process, kills it and reads the same directory again.
const PetItem& Item(const char* name) {
  const PetItem* item = FindPetItem(name);
  EXPECT_NE(item, nullptr) << name;
  return *item;
}

// An ownedBefore of 0 means that the key is not stored at all, so such a row starts from a missing
// count and not from a written zero.
struct BuyCase {
  const char* what;
  int coins;
  const char* item;
  int ownedBefore;
  Purchase result;
  int coinsAfter;
  int ownedAfter;
};

// The rows sit on both sides of each limit: a Cap costs 120, so 120 coins buy it and leave 0,
// while 119 are refused. A food count stops at 99, a wearable or decoration at 1.
const BuyCase kBuys[] = {
    {"enough coins", 200, "Apple", 0, Purchase::Bought, 180, 1},
    {"exactly enough coins", 120, "Cap", 0, Purchase::Bought, 0, 1},
    {"one coin short", 119, "Cap", 0, Purchase::TooDear, 119, 0},
    {"an empty purse", 0, "Apple", 0, Purchase::TooDear, 0, 0},
    {"food adds a serving", 100, "Apple", 3, Purchase::Bought, 80, 4},
    {"a full pantry", 1000, "Cake", 99, Purchase::PantryFull, 1000, 99},
    {"a wearable owned already", 1000, "Crown", 1, Purchase::AlreadyOwned, 1000, 1},
    {"a decoration owned already", 1000, "Plant", 1, Purchase::AlreadyOwned, 1000, 1},
};

class Buying : public testing::TestWithParam<BuyCase> {};

TEST_P(Buying, TakesThePriceAndAddsTheItemOrChangesNothing) {
  const BuyCase& c = GetParam();
  Harness h;
  h.prefs().SetInt("GameCoins", c.coins);
  const std::string key = std::string("Owned_") + c.item;
  if (c.ownedBefore > 0) h.prefs().SetInt(key, c.ownedBefore);
  // Read after the setup's own writes, so the difference below counts the commits of Buy alone.
  const std::uint64_t commits = h.prefs().commits();

  EXPECT_EQ(belongings::Buy(Item(c.item)), c.result);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), c.coinsAfter);
  EXPECT_EQ(belongings::Owned(Item(c.item)), c.ownedAfter);
  // A purchase is one transaction; a refusal writes nothing.
  EXPECT_EQ(h.prefs().commits(), commits + (c.result == Purchase::Bought ? 1 : 0));
  // Rows that began with an owned item have the key from the setup, so its absence can be checked
  // only where nothing was stored.
  if (c.result != Purchase::Bought && c.ownedBefore == 0) {
    EXPECT_FALSE(h.prefs().HasKey(key));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Buying, testing::ValuesIn(kBuys),
                         [](const testing::TestParamInfo<BuyCase>& info) {
                           // gtest accepts only letters, digits and underscores in these names and
                           // needs them unique, so the row's phrase goes through CaseName.
                           return test::CaseName(info.param.what);
                         });

struct BadValue {
  const char* what;
  std::function<void(platform::Prefs&)> store;
  // What must read as not owned, not worn or not placed.
  std::function<bool()> reads;
  const char* warning;
};

const BadValue kBadValues[] = {
    {"text for a count", [](platform::Prefs& p) { p.SetString("Owned_Apple", "lots"); },
     [] { return belongings::Owned(Item("Apple")) == 0; },
     "Belongings: Owned_Apple holds \"lots\", not a count from 0 to 99; it reads as not owned"},
    {"a decimal count", [](platform::Prefs& p) { p.SetFloat("Owned_Apple", 1.5f); },
     [] { return belongings::Owned(Item("Apple")) == 0; },
     "Belongings: Owned_Apple holds \"1.5\", not a count from 0 to 99; it reads as not owned"},
    {"a negative count", [](platform::Prefs& p) { p.SetInt("Owned_Cake", -1); },
     [] { return belongings::Owned(Item("Cake")) == 0; },
     "Belongings: Owned_Cake holds \"-1\", not a count from 0 to 99; it reads as not owned"},
    {"two of a wearable", [](platform::Prefs& p) { p.SetInt("Owned_Cap", 2); },
     [] { return belongings::Owned(Item("Cap")) == 0; },
     "Belongings: Owned_Cap holds \"2\", not 0 or 1; it reads as not owned"},
    {"a wearable of another slot",
     [](platform::Prefs& p) {
       // The Bow is owned here so that the wrong slot is the one thing to object to; the next row
       // has the right slot but no ownership.
       p.SetInt("Owned_Bow", 1);
       p.SetString("Worn_Head", "Bow");
     },
     [] { return belongings::WornIn(WearSlot::Head) == nullptr && !belongings::IsWorn(Item("Bow")); },
     "Belongings: Worn_Head holds \"Bow\", not the name of an owned item for that slot; it reads as not "
     "owned"},
    {"a wearable not owned", [](platform::Prefs& p) { p.SetString("Worn_Head", "Crown"); },
     [] { return belongings::WornIn(WearSlot::Head) == nullptr; },
     "Belongings: Worn_Head holds \"Crown\", not the name of an owned item for that slot; it reads as not "
     "owned"},
    {"a number for a worn name", [](platform::Prefs& p) { p.SetInt("Worn_Neck", 5); },
     [] { return belongings::WornIn(WearSlot::Neck) == nullptr; },
     "Belongings: Worn_Neck holds \"5\", not the name of an owned item for that slot; it reads as not owned"},
    {"placed seven times",
     [](platform::Prefs& p) {
       p.SetInt("Owned_Plant", 1);
       p.SetInt("Placed_Plant", 7);
     },
     [] { return !belongings::IsPlaced(Item("Plant")); },
     "Belongings: Placed_Plant holds \"7\", not 0 or 1; it reads as not owned"},
};

class BadStoredValues : public testing::TestWithParam<BadValue> {};

TEST_P(BadStoredValues, ReadAsNotOwnedWithOneWarning) {
  const BadValue& c = GetParam();
  Harness h;
  c.store(h.prefs());
  // Asked twice on purpose: the second read must give the same answer without a second warning,
  // which the count below would show.
  EXPECT_TRUE(c.reads());
  EXPECT_TRUE(c.reads());
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, c.warning));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadStoredValues, testing::ValuesIn(kBadValues),
                         [](const testing::TestParamInfo<BadValue>& info) {
                           return test::CaseName(info.param.what);
                         });

TEST(Belongings, ABadCountIsReplacedByAPurchase) {
  Harness h;
  h.prefs().SetString("Owned_Apple", "lots");
  EXPECT_EQ(belongings::Buy(Item("Apple")), Purchase::Bought);
  // The bad text counts as 0, so the purchase writes 1; the default of -1 would show a key that is
  // still unreadable.
  EXPECT_EQ(h.prefs().GetInt("Owned_Apple", -1), 1);
  // The purse was never set in this test: the default of 200 less 20 for the Apple.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 180);
}

TEST(Belongings, FeedingUsesAServingAndGivesItsStrengthBack) {
  Harness h;
  // Holds the local time at one noon, so the strength read below does not depend on when the test
  // runs.
  platform::WallClock::SetSource([] { return platform::LocalDateTime{2026, 3, 10, 12, 0, 0}; });
  h.prefs().SetInt("StrengthValue", 20);
  h.prefs().SetInt("Owned_Cake", 2);
  EXPECT_TRUE(belongings::Feed(Item("Cake")));
  EXPECT_EQ(belongings::Owned(Item("Cake")), 1);
  // A Cake gives 35: 20 + 35 = 55.
  EXPECT_EQ(PlayerPrefsKey::GetStrengthValue(), 55);

  EXPECT_FALSE(belongings::Feed(Item("Apple"))) << "none owned";
  EXPECT_EQ(PlayerPrefsKey::GetStrengthValue(), 55);
  EXPECT_FALSE(h.prefs().HasKey("Owned_Apple"));
}

TEST(Belongings, OneWearablePerSlotAndTappingWhatIsWornTakesItOff) {
  Harness h;
  for (const char* item : {"Cap", "Crown", "Bow"}) h.prefs().SetInt(std::string("Owned_") + item, 1);
  EXPECT_TRUE(belongings::ToggleWorn(Item("Cap")));
  EXPECT_TRUE(belongings::ToggleWorn(Item("Bow")));
  // Cap and Crown share the head slot, so putting on the Crown replaces the Cap without a separate
  // call, while the Bow in the neck slot stays.
  EXPECT_TRUE(belongings::ToggleWorn(Item("Crown")));
  EXPECT_EQ(h.prefs().GetString("Worn_Head"), "Crown");
  EXPECT_FALSE(belongings::IsWorn(Item("Cap")));
  EXPECT_TRUE(belongings::IsWorn(Item("Bow")));
  // The result tells whether the item is worn after the call, so false here means taken off; the
  // key is then removed, not left empty.
  EXPECT_FALSE(belongings::ToggleWorn(Item("Crown")));
  EXPECT_FALSE(h.prefs().HasKey("Worn_Head"));
}

TEST(Belongings, WhatIsNotOwnedCannotBeWornOrPlaced) {
  Harness h;
  EXPECT_FALSE(belongings::ToggleWorn(Item("Cap")));
  EXPECT_FALSE(belongings::TogglePlaced(Item("Plant")));
  EXPECT_FALSE(h.prefs().HasKey("Worn_Head"));
  EXPECT_FALSE(h.prefs().HasKey("Placed_Plant"));
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning,
                                      "Belongings: Cap is not owned and cannot be worn"));
}

// A game killed at any moment of a run of purchases leaves the purse and the pantry in step: each apple that
// is there was paid for, and each payment bought an apple.
using PurchaseFile = platform::test::PrefsFileTest;

TEST_F(PurchaseFile, AKillDuringPurchasesLeavesThePriceAndTheItemTogether) {
  // A full pantry costs 99 * 20 = 1980 coins, so the purse cannot run dry and each filling ends at
  // PantryFull.
  constexpr int kStart = 100000;
  {
    // The inner block closes this harness before the first fork; each child and each check then
    // opens the directory for itself.
    Harness h{HarnessOptions{.dataDir = dir_}};
    h.prefs().SetInt("GameCoins", kStart);
  }
  std::mt19937 rng(20260310);
  std::uniform_int_distribution<int> runMs(20, 60);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves its endless loop, so it cannot fall through into the checks or the
    // rest of the test run.
    if (child == 0) {
      Harness h{HarnessOptions{.dataDir = dir_}};
      const PetItem& apple = *FindPetItem("Apple");
      // Fills the pantry, then empties it and refills the purse in one batch, until it is killed.
      for (;;) {
        while (belongings::Buy(apple) == Purchase::Bought) {
        }
        // The batch ends with each turn of the loop and writes both changes together. Without it a
        // kill between them could leave a full purse beside 99 apples and break the sum checked
        // below.
        platform::PrefsBatch batch(h.prefs());
        h.prefs().SetInt("GameCoins", kStart);
        h.prefs().DeleteKey("Owned_Apple");
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(runMs(rng)));
    // SIGKILL cannot be caught, so no destructor in the child gets to tidy up. Waiting for its end
    // keeps it from writing while the file is opened again.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    Harness h{HarnessOptions{.dataDir = dir_}};
    const int apples = belongings::Owned(*FindPetItem("Apple"));
    // With 37 apples the purse must hold 99260, as 99260 + 740 = 100000. A lost apple would give
    // 99980, an unpaid one 100020. The sum holds from round to round, so the next child may go on
    // from whatever is left.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins() + 20 * apples, kStart) << apples << " apples";
  }
}

}  // namespace
