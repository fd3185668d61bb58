// The copy itself is the page's (Module.pompomSave in page/pre.js): it is asynchronous, the frames go on.
#include "platform/web/browser_saves.h"

#include <emscripten.h>

#include "platform/core/saved_file.h"
#include "platform/prefs/prefs.h"

namespace platform::web {

void BrowserSaves::AfterFrame(const Prefs& prefs) {
  const std::uint64_t changes = prefs.commits() + files::WritesCommitted();
  if (changes == savedChanges_) return;
  savedChanges_ = changes;
  Save();
}

void BrowserSaves::Save() {
  EM_ASM({ Module.pompomSave(); });
}

bool BrowserSaves::OpenElsewhere() {
  return EM_ASM_INT({ return Module.pompomElsewhere ? 1 : 0; }) != 0;
}

}  // namespace platform::web
