// The key names input events carry: SDL's key names in lower case ("escape", "return", "left", "a", "f11").
#pragma once

#include <string_view>

namespace platform {

// True for a name the desktop can deliver: a letter, a digit, or one of the named keys (f1-f12 among them).
bool IsKeyName(std::string_view name);

}  // namespace platform
