// The memory game's pure rules: deck sizes, the layout of a deck and what a solved deck pays.
#pragma once

namespace memory_rules {

inline constexpr int kMaxPairs = 7;
inline constexpr int kDecksPerSize = 3;

struct DeckSize {
  int pairCount;
  int level_add;
};

// The size of the next deck: three decks at each size, growing by one pair up to kMaxPairs.
DeckSize NextDeck(DeckSize current);

// Cards per column (s = floor(sqrt(n))) and the number of columns for n cards.
struct Layout {
  int rows;
  int columns;
};
Layout LayoutOf(int cardCount);
// The column and row of card `index` (cards fill a column before the next one starts).
inline int ColumnOf(int index, const Layout& layout) {
  return index / layout.rows;
}
inline int RowOf(int index, const Layout& layout) {
  return index % layout.rows;
}

// What solving a deck of `pairCount` pairs with `step` of `maxstep` attempts left pays.
inline int CoinsFor(int pairCount) {
  return pairCount / 2 + 1;
}
inline int ScoreFor(int pairCount, int maxstep, int step) {
  return (maxstep - step + 1) * (pairCount * 10 + 1);
}

}  // namespace memory_rules
