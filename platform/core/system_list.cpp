// Fixed-order storage of the engine systems.
#include "platform/core/system_list.h"

#include <algorithm>

namespace platform {

EngineSystem* SystemList::Find(std::type_index type) const {
  for (const std::vector<Entry>* list : {&entries_, &waiting_}) {
    for (const Entry& e : *list) {
      if (e.type == type) return e.system.get();
    }
  }
  return nullptr;
}

void SystemList::Add(Entry entry) {
  if (walking_ > 0) {
    waiting_.push_back(std::move(entry));
    return;
  }
  // After every system of the same place or before: ties keep the order of first use.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.order,
                             [](SystemOrder order, const Entry& e) { return order < e.order; });
  entries_.insert(at, std::move(entry));
}

void SystemList::MergeWaiting() {
  if (waiting_.empty()) return;
  std::vector<Entry> waiting = std::move(waiting_);
  waiting_.clear();
  for (Entry& e : waiting) Add(std::move(e));
}

void SystemList::Clear() {
  waiting_.clear();
  entries_.clear();
}

}  // namespace platform
