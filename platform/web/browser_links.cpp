// window.open with "noopener": the new tab cannot reach or navigate the game's page.
#include "platform/web/browser_links.h"

#include <emscripten.h>

EM_JS(void, pompom_open_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

namespace platform::web {

bool OpenInNewTab(const std::string& url) {
  pompom_open_tab(url.c_str());
  return true;
}

}  // namespace platform::web
