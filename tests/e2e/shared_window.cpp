// The shared offscreen window.
#include "tests/e2e/shared_window.h"

#include <cstdlib>

namespace e2e {

// Opens the window on the first call and gives later calls the same pointer, even the nullptr of a
// failed opening.
platform::sdl::Desktop* SharedDesktop() {
  static platform::sdl::Desktop* desktop = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto* d = new platform::sdl::Desktop();
    platform::sdl::DesktopOptions options;
    options.sound = false;
    return d->Open(options) ? d : nullptr;
  }();
  return desktop;
}

}  // namespace e2e
