// CallbackList: notification lists (ad loaded/closed, package checks, pet events, ...). Handlers may
// add or remove handlers, themselves included, and raise further notifications while a list is being called.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace platform {

// Names one registration; a default-made handle names none.
struct CallbackHandle {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const CallbackHandle&) const = default;
};

template <class... Args>
class CallbackList {
 public:
  using Function = std::function<void(Args...)>;

  CallbackList() = default;
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;

  CallbackHandle Add(Function fn) { return Insert(std::move(fn), Ref<Object>(), false); }
  // The handler is skipped and dropped once `owner` is destroyed, so a behaviour that forgets to unregister
  // leaves no dangling `this` behind.
  CallbackHandle Add(Object& owner, Function fn) { return Insert(std::move(fn), Ref<Object>(owner), true); }

  // Safe during a call of this list, also from inside the handler being removed. False for an unknown handle.
  bool Remove(CallbackHandle handle) {
    for (auto& e : entries_) {
      if (e->id == handle.value && e->alive) {
        Kill(*e);
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (auto& e : entries_) Kill(*e);
  }

  // Calls every handler registered when the call starts, oldest first. Handlers added meanwhile wait for the
  // next call; handlers removed meanwhile are not called.
  void Invoke(Args... args) {
    const std::size_t count = entries_.size();
    ++depth_;
    for (std::size_t i = 0; i < count; ++i) {
      Entry* e = entries_[i].get();  // entries live behind pointers, so a growing list does not move them
      if (!e->alive) continue;
      if (e->owned && !e->owner) {
        Kill(*e);
        continue;
      }
      e->fn(args...);
    }
    if (--depth_ == 0) Compact();
  }

  std::size_t size() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += e->alive && (!e->owned || e->owner) ? 1 : 0;
    return n;
  }
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    std::uint64_t id;
    Function fn;
    Ref<Object> owner;
    bool owned;
    bool alive;
  };

  CallbackHandle Insert(Function fn, Ref<Object> owner, bool owned) {
    if (depth_ == 0) Compact();
    const std::uint64_t id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(fn), std::move(owner), owned, true}));
    return CallbackHandle{id};
  }

  void Kill(Entry& e) {
    e.alive = false;
    dirty_ = true;
  }

  // Dead entries are freed only outside a call: the function being run may be one of them.
  void Compact() {
    if (!dirty_) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
    dirty_ = false;
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace platform
