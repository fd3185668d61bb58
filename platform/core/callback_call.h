// Calls callbacks stored in plain members (a std::function, or a vector of them) from a local copy, so a
// callback may replace, clear or add to the very callbacks it is called from. Handlers added meanwhile wait
// for the next call.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class Signature, class... Args>
void CallFromCopy(const std::function<Signature>& callback, Args&&... args) {
  if (!callback) return;
  const std::function<Signature> calling = callback;
  calling(std::forward<Args>(args)...);
}

template <class Signature, class... Args>
void CallEachFromCopy(const std::vector<std::function<Signature>>& callbacks, const Args&... args) {
  if (callbacks.empty()) return;
  const std::vector<std::function<Signature>> calling = callbacks;
  for (const std::function<Signature>& callback : calling) {
    if (callback) callback(args...);
  }
}

}  // namespace platform
