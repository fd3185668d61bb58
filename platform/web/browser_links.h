// Links in the browser: a web link opens in a new tab of the player's browser, never in the game's own.
#pragma once

#include <string>

namespace platform::web {

// Opens `url` (already checked to be a web link) in a new tab, with no way back to this page's window.
bool OpenInNewTab(const std::string& url);

}  // namespace platform::web
