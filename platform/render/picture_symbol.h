// The symbols a picture without an image can show on its face. Whoever builds the picture picks one; the
// desktop draws it as a vector icon and never guesses one from the picture's name.
#pragma once

#include <cstdint>

namespace platform {

// None: the picture is a plain shape of its colour.
enum class PictureSymbol : std::uint8_t {
  None,
  Close,
  Pause,
  Play,
  Back,
  Up,
  Down,
  Heart,
  Star,
  Coin,
  Music,
  Settings,
  Home,
  Share,
  Check,
  Sun,
  Moon,
  Cloud,
  Help,
  More,
  Flag,
  Clock,
  Swap,
  Camera,
  Dice,
  // The pet's tricks.
  Hand,
  Dance,
  Jump,
  Wink,
  Spin,
  Car,
  // The mini-games.
  Cards,
  Lines,
  Hop,
  Turn,
  Bricks,
  Jumper,
  Quiz,
  // The promoted apps.
  Cup,
  Plane,
  Berry,
  Maze,
  Paw,
  Leaf,
  // Portraits of the plush characters, in the picture's paint.
  LongEaredPlush,
  RoundEaredPlush,
};

// The last symbol, for walks over all of them.
inline constexpr PictureSymbol kLastPictureSymbol = PictureSymbol::RoundEaredPlush;

// A symbol may also stand in a text (a label, a caption) as the private-use character kTextSymbolFirst plus
// its number; the desktop draws its icon there, an em wide.
inline constexpr char32_t kTextSymbolFirst = 0xE000;
constexpr char32_t TextSymbol(PictureSymbol symbol) {
  return kTextSymbolFirst + static_cast<char32_t>(symbol);
}

}  // namespace platform
