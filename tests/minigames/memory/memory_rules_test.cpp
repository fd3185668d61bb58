// Deck sizes, layouts, pay and the shuffle of the memory game.
#include "minigames/memory/memory_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "minigames/memory/memory_deck_shuffle.h"

namespace {

TEST(MemoryRules, DecksComeThreeAtEachSizeUpToSevenPairs) {
  memory_rules::DeckSize size{2, 0};
  std::vector<int> pairs;
  for (int deck = 0; deck < 20; ++deck) {
    // The returned size goes back in on the next turn, so DeckSize has to carry all the progress
    // between decks. It advances before it is recorded, so the starting value is not in the list.
    size = memory_rules::NextDeck(size);
    pairs.push_back(size.pairCount);
  }
  // Growth stops at seven pairs: decks 16 to 20 all keep that size.
  const std::vector<int> expected{2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7, 7};
  EXPECT_EQ(pairs, expected);
}

TEST(MemoryRules, CardsFillColumnsOfFloorSqrtN) {
  struct Case {
    int cards, rows, columns;
  };
  // Ten cards give floor(sqrt(10)) = 3 rows, and 10 / 3 rounded up gives 4 columns.
  for (const Case c : {Case{4, 2, 2}, Case{6, 2, 3}, Case{10, 3, 4}, Case{14, 3, 5}}) {
    SCOPED_TRACE(c.cards);
    const memory_rules::Layout layout = memory_rules::LayoutOf(c.cards);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_EQ(layout.columns, c.columns);
  }
  // Five pairs: columns of 3, 3, 3 and 1.
  const memory_rules::Layout five = memory_rules::LayoutOf(10);
  std::vector<int> perColumn(static_cast<std::size_t>(five.columns));
  for (int i = 0; i < 10; ++i) ++perColumn[static_cast<std::size_t>(memory_rules::ColumnOf(i, five))];
  EXPECT_EQ(perColumn, (std::vector<int>{3, 3, 3, 1}));
}

TEST(MemoryRules, ASolvedDeckPaysByPairsAndStepsLeft) {
  EXPECT_EQ(memory_rules::CoinsFor(2), 2);
  // Both scores fit (10 * pairs + 1) * (second - third + 1): 21 * 3 = 63 here, and 71 * 15 below.
  EXPECT_EQ(memory_rules::ScoreFor(2, 4, 2), 63);
  EXPECT_EQ(memory_rules::CoinsFor(7), 4);
  EXPECT_EQ(memory_rules::ScoreFor(7, 14, 0), 15 * 71);
}

TEST(MemoryRules, TheShuffleKeepsTheItemsAndReachesEveryOrder) {
  std::vector<int> seen(6);
  for (int run = 0; run < 600; ++run) {
    std::vector<int> list{0, 1, 2};
    memory_deck::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2}));
    int order = 0;
    std::vector<int> perm{0, 1, 2};
    // The number of permutations stepped through from the sorted one is the order's index, so {1,
    // 0, 2} gets 2. The loop ends because the check above has shown that the list holds exactly 0,
    // 1 and 2.
    while (perm != list) {
      std::next_permutation(perm.begin(), perm.end());
      ++order;
    }
    ++seen[static_cast<std::size_t>(order)];
  }
  // An even shuffle gives each of the six orders about 100 of the 600 runs, so 50 leaves wide room
  // for chance.
  for (int count : seen) EXPECT_GT(count, 50);
}

}  // namespace
