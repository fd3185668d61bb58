// Captions with a symbol inside their text: the desktop draws a symbol's text character
// (platform::TextSymbol) as its icon, so the coin in "Coins" is the same gold coin as everywhere else.
#pragma once

#include "platform/render/picture_symbol.h"

namespace scenes::symbol_text {

static_assert(platform::TextSymbol(platform::PictureSymbol::Coin) == U'\uE009', "the coin's character");
inline constexpr const char* kCoin = "\uE009";
inline constexpr const char* kCoins = "\uE009 Coins";
inline constexpr const char* kGold = "\uE009 Gold";

}  // namespace scenes::symbol_text
