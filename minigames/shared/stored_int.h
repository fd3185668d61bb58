// Reading a mini-game's stored whole number so that a damaged store never shows garbage: a value of another
// type reads as the default and one out of range is clamped, each with one warning.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class Prefs;
}

namespace minigames {

std::int32_t ReadStoredInt(const platform::Prefs& prefs, std::string_view key, std::int32_t absent,
                           std::int32_t min, std::int32_t max);

}  // namespace minigames
