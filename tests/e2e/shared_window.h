// The one offscreen window the in-process window tests share: one per process, never closed (closing
// unloads the GL driver).
#pragma once

#include "platform/sdl/desktop.h"

namespace e2e {

// The window, or nullptr when no offscreen OpenGL 3.3 window can be opened.
platform::sdl::Desktop* SharedDesktop();

}  // namespace e2e
