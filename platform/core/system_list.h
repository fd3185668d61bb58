// SystemList: the engine systems in their fixed order (SystemOrder), made on first use. A system first used
// while a phase walks the list waits beside it until the walk ends, so a walk never sees the list change.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/engine_system.h"

namespace platform {

class SystemList {
 public:
  SystemList() = default;
  SystemList(const SystemList&) = delete;
  SystemList& operator=(const SystemList&) = delete;

  // The system of type T, made with `args` on first use.
  template <class T, class... Args>
  T& Get(Args&&... args) {
    static_assert(std::is_base_of_v<EngineSystem, T>, "engine systems derive from EngineSystem");
    static_assert(std::is_same_v<std::remove_cv_t<decltype(T::kOrder)>, SystemOrder>,
                  "engine systems name their place in the frame: static constexpr SystemOrder kOrder");
    if (EngineSystem* found = Find(typeid(T))) return static_cast<T&>(*found);
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *system;
    Add(Entry{std::move(system), typeid(T), T::kOrder});
    return made;
  }

  // Calls `hook` on every system, in order.
  template <class Hook>
  void Each(Hook&& hook) {
    ++walking_;
    for (std::size_t i = 0; i < entries_.size(); ++i) hook(*entries_[i].system);
    if (--walking_ == 0) MergeWaiting();
  }

  // Destroys the systems.
  void Clear();

 private:
  struct Entry {
    std::unique_ptr<EngineSystem> system;
    std::type_index type;
    SystemOrder order;
  };
  EngineSystem* Find(std::type_index type) const;
  void Add(Entry entry);
  void MergeWaiting();

  std::vector<Entry> entries_;
  std::vector<Entry> waiting_;
  int walking_ = 0;
};

}  // namespace platform
