// The symbols a picture without an image can show on its face. Whoever builds the picture picks one; the
// desktop draws it and never guesses one from the picture's name.
#pragma once

#include <cstdint>

namespace platform {

// None: the picture shows its name's initial instead.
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
};

}  // namespace platform
