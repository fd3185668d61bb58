// A message for a player who started the game from a desktop and sees no terminal.
#pragma once

#include <string>

namespace platform::sdl {

// Shows `text` in a message box when the desktop can show one, and always writes it to stderr.
void ShowErrorMessage(const std::string& title, const std::string& text);

}  // namespace platform::sdl
