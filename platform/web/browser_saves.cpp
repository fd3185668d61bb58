// The copy itself is the page's (Module.pompomSave in page/pre.js): it is asynchronous, the frames go on.
#include "platform/web/browser_saves.h"

#include <emscripten.h>

#include "platform/prefs/prefs.h"

namespace platform::web {

void BrowserSaves::AfterFrame(const Prefs& prefs) {
  if (prefs.commits() == savedCommits_) return;
  savedCommits_ = prefs.commits();
  Save();
}

void BrowserSaves::Save() {
  EM_ASM({ Module.pompomSave(); });
}

}  // namespace platform::web
