// The list of key names; it follows what the SDL input source makes of SDL's names (the back key and Return
// both arrive as "escape" and "return", the keypad's Enter as "enter").
#include "platform/input/key_names.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr std::array<std::string_view, 52> kNamed = {
    "escape",     "return",      "enter",     "space",       "tab",      "backspace", "delete",   "insert",
    "home",       "end",         "pageup",    "pagedown",    "up",       "down",      "left",     "right",
    "left shift", "right shift", "left ctrl", "right ctrl",  "left alt", "right alt", "left gui", "right gui",
    "capslock",   "menu",        "pause",     "printscreen", "-",        "=",         "[",        "]",
    "\\",         ";",           "'",         ",",           ".",        "/",         "`",        "keypad +",
    "f1",         "f2",          "f3",        "f4",          "f5",       "f6",        "f7",       "f8",
    "f9",         "f10",         "f11",       "f12",
};

}  // namespace

bool IsKeyName(std::string_view name) {
  if (name.size() == 1) return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
  return std::find(kNamed.begin(), kNamed.end(), name) != kNamed.end();
}

}  // namespace platform
