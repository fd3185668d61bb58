// BrowserSaves: the data folder lives in the page's memory over the browser's own storage (IndexedDB); each
// committed change is copied there, so progress survives a reload and a closed tab. The page copies it once
// more when it is hidden or closed (see page/pre.js).
#pragma once

#include <cstdint>

namespace platform {
class Prefs;
}

namespace platform::web {

class BrowserSaves {
 public:
  // After a frame: starts a copy when the store committed something since the last one.
  void AfterFrame(const Prefs& prefs);

  // Starts a copy of the whole data folder; one runs at a time, and a request made during one runs after it.
  static void Save();

 private:
  std::uint64_t savedCommits_ = 0;
};

}  // namespace platform::web
