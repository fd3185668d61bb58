// Sort-and-merge diff of contact pairs between steps.
#include "platform/physics/contact_tracker.h"

#include <algorithm>

namespace platform {

// Sorting by key puts repeated contacts side by side for merging, then a single pass compares the
// result with the previous step's pairs, already in key order.
void ContactTracker::End(std::vector<ContactPair>& entered, std::vector<ContactPair>& exited) {
  std::sort(current_.begin(), current_.end(),
            [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; });
  // One record per pair: the deepest contact wins.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < current_.size(); ++i) {
    if (kept > 0 && current_[kept - 1].key == current_[i].key) {
      if (current_[i].separation < current_[kept - 1].separation) current_[kept - 1] = current_[i];
    } else {
      current_[kept++] = current_[i];
    }
  }
  current_.resize(kept);

  std::size_t i = 0, j = 0;
  while (i < pairs_.size() || j < current_.size()) {
    // With old keys 2, 5 and new keys 5, 7: 2 exits, 5 reports nothing, 7 enters.
    if (j == current_.size() || (i < pairs_.size() && pairs_[i].key < current_[j].key)) {
      exited.push_back(pairs_[i++]);
    } else if (i == pairs_.size() || current_[j].key < pairs_[i].key) {
      entered.push_back(current_[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  pairs_.swap(current_);
}

// A serial may sit in either half of the key, so both are compared. Erasing keeps the remaining
// pairs in order, which End relies on.
void ContactTracker::Forget(std::uint32_t serial) {
  std::erase_if(pairs_, [serial](const ContactPair& p) {
    return static_cast<std::uint32_t>(p.key >> 32) == serial || static_cast<std::uint32_t>(p.key) == serial;
  });
}

}  // namespace platform
