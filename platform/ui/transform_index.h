// A small open-addressing table from Transforms to the UI nodes on them, so the layout can tell in constant
// time whether a parent carries a widget or a canvas group. Rebuilt only when widgets come or go.
#pragma once

#include <cstddef>
#include <vector>

namespace platform {

class Transform;

class TransformIndex {
 public:
  struct Slot {
    const Transform* key = nullptr;
    int node = -1;   // index of the first widget on that transform
    int group = -1;  // index of its canvas group
  };

  // Empties the table and sizes it for `count` keys (allocates only when it must grow).
  void Reset(std::size_t count);
  // The slot of `key`, made empty when new.
  Slot& Insert(const Transform* key);
  const Slot* Find(const Transform* key) const;

 private:
  std::size_t Home(const Transform* key) const;

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

}  // namespace platform
