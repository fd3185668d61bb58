// The page's frame loop: the browser calls one frame a display refresh (requestAnimationFrame) and the page
// is idle in between; nothing waits or sleeps. Hidden tabs get no frames.
#pragma once

#include <functional>

namespace platform::web {

// Calls `frame` once each animation frame until it returns false. Returns at once; the frames come after
// main() has returned. One loop a page.
void RunEachAnimationFrame(std::function<bool()> frame);

}  // namespace platform::web
