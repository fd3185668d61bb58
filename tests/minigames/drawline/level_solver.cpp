// Depth-first search over the pairs in turn, pruned by dead cells and by connectivity: every open pair's ends
// must meet one region of free cells, and every region must be reachable by some open pair.
#include "tests/minigames/drawline/level_solver.h"

#include <algorithm>
#include <cstdlib>

namespace GameDrawLine::test {
namespace {

// Draws one pair at a time, moving its head cell by cell, and backs out as soon as the rest of the
// grid can't be finished. Start opens a pair and Extend moves it on; they call each other until no
// pair is left, with Feasible asked before a step is followed. owner_ holds the pair on each cell,
// or -1 when free, and paths_ the cells drawn so far. A failed step must undo its changes to both,
// or later branches would see cells as taken. The first filling found is returned.
class Search {
 public:
  Search(int rows, int cols, const Pairs& pairs, long limit)
      : rows_(rows),
        cols_(cols),
        pairs_(pairs),
        limit_(limit),
        owner_(rows * cols, -1),
        paths_(pairs.size()) {
    // Both dots are owned from the start, so no path can run through another pair's dot.
    for (std::size_t p = 0; p < pairs.size(); ++p) {
      owner_[pairs[p].first] = owner_[pairs[p].second] = static_cast<int>(p);
    }
  }

  std::optional<Solution> Run() {
    if (!Start(0)) return std::nullopt;
    return paths_;
  }

 private:
  int Neighbours(int cell, int out[4]) const {
    // The column tests stop steps from wrapping round a row's end: on 5 columns, cell 4 does not
    // offer cell 5.
    const int r = cell / cols_, c = cell % cols_;
    int n = 0;
    if (c + 1 < cols_) out[n++] = cell + 1;
    if (c > 0) out[n++] = cell - 1;
    if (r > 0) out[n++] = cell - cols_;
    if (r + 1 < rows_) out[n++] = cell + cols_;
    return n;
  }

  bool Start(std::size_t pair) {
    // Joining every pair is not enough; a cell still at -1 means the grid isn't filled.
    if (pair == pairs_.size()) return std::find(owner_.begin(), owner_.end(), -1) == owner_.end();
    paths_[pair] = {pairs_[pair].first};
    if (Extend(pair, pairs_[pair].first)) return true;
    paths_[pair].clear();
    return false;
  }

  bool Extend(std::size_t pair, int head) {
    // The budget is shared by the whole search. Once spent, each further call fails at once and
    // the recursion unwinds to an empty result.
    if (--limit_ < 0) return false;
    int next[4];
    const int n = Neighbours(head, next);
    const int target = pairs_[pair].second;
    // The join is tried on its own because the target is already owned, so the loop over free
    // cells below would skip it.
    for (int k = 0; k < n; ++k) {
      if (next[k] == target) {
        paths_[pair].push_back(target);
        if (Feasible(pair + 1, -1) && Start(pair + 1)) return true;
        paths_[pair].pop_back();
      }
    }
    for (int k = 0; k < n; ++k) {
      const int cell = next[k];
      if (owner_[cell] != -1) continue;
      // The cell is claimed before the check, since Feasible treats it as the new head and no
      // longer as free.
      owner_[cell] = static_cast<int>(pair);
      paths_[pair].push_back(cell);
      if (Feasible(pair, cell) && Extend(pair, cell)) return true;
      paths_[pair].pop_back();
      owner_[cell] = -1;
    }
    return false;
  }

  // `pair` is the open pair being drawn, its head at `head` (-1 when `pair` starts afresh).
  bool Feasible(std::size_t pair, int head) {
    const int cells = rows_ * cols_;
    // Ends still to be joined: the head of the pair being drawn, and both dots of the later pairs.
    auto isOpenEnd = [&](int cell) {
      if (cell == head) return true;
      const int o = owner_[cell];
      if (o < 0 || static_cast<std::size_t>(o) < pair) return false;
      // The first dot of the pair being drawn lies behind its head, so only its second dot can
      // still be joined.
      if (static_cast<std::size_t>(o) == pair && head >= 0) return cell == pairs_[pair].second;
      return cell == pairs_[o].first || cell == pairs_[o].second;
    };
    int nb[4];
    // A path must both enter and leave a free cell, so it needs two neighbours that are free or
    // open ends. A free corner 0 whose neighbour 1 lies on a finished line has only one way and
    // ends the branch.
    for (int cell = 0; cell < cells; ++cell) {
      if (owner_[cell] != -1) continue;
      const int n = Neighbours(cell, nb);
      int ways = 0;
      for (int k = 0; k < n; ++k) ways += owner_[nb[k]] == -1 || isOpenEnd(nb[k]);
      if (ways < 2) return false;
    }
    // Flood fill numbers the separate areas of free cells. A cell is labelled when pushed, so it
    // is never stacked twice.
    region_.assign(cells, -1);
    int regions = 0;
    for (int cell = 0; cell < cells; ++cell) {
      if (owner_[cell] != -1 || region_[cell] != -1) continue;
      stack_.assign(1, cell);
      region_[cell] = regions;
      while (!stack_.empty()) {
        const int at = stack_.back();
        stack_.pop_back();
        const int n = Neighbours(at, nb);
        for (int k = 0; k < n; ++k) {
          if (owner_[nb[k]] == -1 && region_[nb[k]] == -1) {
            region_[nb[k]] = regions;
            stack_.push_back(nb[k]);
          }
        }
      }
      ++regions;
    }
    reached_.assign(regions, false);
    auto touches = [&](int end, std::vector<char>& out) {
      out.assign(regions, 0);
      const int n = Neighbours(end, nb);
      for (int k = 0; k < n; ++k) {
        if (region_[nb[k]] >= 0) out[region_[nb[k]]] = 1;
      }
    };
    // Between its ends a path crosses only free cells, so it stays within one region. Both ends
    // must therefore touch the same region, unless they are neighbours and can join directly.
    for (std::size_t p = pair; p < pairs_.size(); ++p) {
      const int a = (p == pair && head >= 0) ? head : pairs_[p].first;
      const int b = pairs_[p].second;
      int an[4];
      const int n = Neighbours(a, an);
      bool adjacent = false;
      for (int k = 0; k < n; ++k) adjacent |= an[k] == b;
      touches(a, ta_);
      touches(b, tb_);
      bool shared = false;
      for (int r = 0; r < regions; ++r) {
        if (ta_[r] && tb_[r]) {
          shared = true;
          reached_[r] = true;
        }
      }
      if (!shared && !adjacent) return false;
    }
    // A region that no open pair touches with both ends could never be filled.
    for (int r = 0; r < regions; ++r) {
      if (!reached_[r]) return false;
    }
    return true;
  }

  int rows_, cols_;
  // Held by reference, so the caller's pairs must outlive the search; SolveFilling runs it within
  // one expression.
  const Pairs& pairs_;
  long limit_;
  std::vector<int> owner_;
  Solution paths_;
  // Scratch space for Feasible, kept as members so that its storage is reused between calls.
  std::vector<int> region_, stack_;
  std::vector<char> reached_, ta_, tb_;
};

}  // namespace

std::optional<Solution> SolveFilling(int rows, int cols, const Pairs& pairs, long nodeLimit) {
  return Search(rows, cols, pairs, nodeLimit).Run();
}

}  // namespace GameDrawLine::test
