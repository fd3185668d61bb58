// Linear probing over a power-of-two table kept at most half full.
#include "platform/ui/transform_index.h"

#include <cstdint>

namespace platform {

// Twenty keys need at least 40 slots and so get 64. The probe loops in Insert and Find end only at
// the key or at a free slot, so no more than `count` distinct keys may be inserted before the next
// Reset.
void TransformIndex::Reset(std::size_t count) {
  std::size_t size = 16;
  while (size < count * 2) size *= 2;
  slots_.assign(size, Slot{});
  mask_ = size - 1;
}

std::size_t TransformIndex::Home(const Transform* key) const {
  auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
  bits ^= bits >> 29;
  bits *= 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(bits >> 32) & mask_;
}

TransformIndex::Slot& TransformIndex::Insert(const Transform* key) {
  for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
    Slot& slot = slots_[i];
    if (slot.key == key) return slot;
    if (!slot.key) {
      slot.key = key;
      return slot;
    }
  }
}

const TransformIndex::Slot* TransformIndex::Find(const Transform* key) const {
  // Before the first Reset there is no slot to probe.
  if (slots_.empty()) return nullptr;
  for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
    const Slot& slot = slots_[i];
    if (slot.key == key) return &slot;
    if (!slot.key) return nullptr;
  }
}

}  // namespace platform
