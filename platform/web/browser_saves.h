// BrowserSaves: the data folder lives in the page's memory over the browser's own storage (IndexedDB); each
// committed change (a setting, a saved file) is copied there, so progress survives a reload and a closed tab.
// The page copies it once more when it is hidden or closed (see page/pre.js). Only the first tab of the page
// copies: a second one would overwrite the first one's progress with its own.
#pragma once

#include <cstdint>

namespace platform {
class Prefs;
}

namespace platform::web {

class BrowserSaves {
 public:
  // After a frame: starts a copy when the store committed something, or a file was saved, since the last one.
  void AfterFrame(const Prefs& prefs);

  // Starts a copy of the whole data folder; one runs at a time, and a request made during one runs after it.
  // Nothing in a second tab.
  static void Save();

  // True when another tab of the page holds the data folder: this one plays without saving.
  static bool OpenElsewhere();

 private:
  std::uint64_t savedChanges_ = 0;
};

}  // namespace platform::web
