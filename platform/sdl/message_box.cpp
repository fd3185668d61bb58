// The message box, through SDL (no window needed).
#include "platform/sdl/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform::sdl {

void ShowErrorMessage(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "pompom: %s\n", text.c_str());
  // Off-screen drivers have nobody to show it to.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace platform::sdl
