// Best scores the mini-games keep in the settings store. A value of the wrong type or below 0 (an old or
// damaged save) reads as 0, with one warning naming the key, so a bad save never shows a strange record.
#pragma once

#include <string_view>

namespace platform {
class Prefs;
}

namespace minigames {

int ReadStoredScore(const platform::Prefs& prefs, std::string_view key);

}  // namespace minigames
