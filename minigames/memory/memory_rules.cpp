// Deck sizes and layouts.
#include "minigames/memory/memory_rules.h"

#include <algorithm>

namespace memory_rules {

// Steps the deck size and fits cards into a near-square grid. {2, 2} becomes {2, 3}, and then {3,
// 1}.
DeckSize NextDeck(DeckSize current) {
  if (current.level_add >= kDecksPerSize) {
    current.level_add = 0;
    current.pairCount = std::min(current.pairCount + 1, kMaxPairs);
  }
  ++current.level_add;
  return current;
}

Layout LayoutOf(int cardCount) {
  int rows = 1;
  while ((rows + 1) * (rows + 1) <= cardCount) ++rows;
  // Rounds up: 10 cards in 3 rows need 4 columns, the last holding one card.
  return Layout{rows, (cardCount + rows - 1) / rows};
}

}  // namespace memory_rules
