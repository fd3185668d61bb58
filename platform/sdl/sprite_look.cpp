// Sprite colours from names.
#include "platform/sdl/sprite_look.h"

#include <cmath>
#include <cstdint>

#include "platform/anim/name_hash.h"

namespace platform::sdl {

Color SpriteBaseColor(std::string_view name) {
  if (name.empty()) return Color::White();
  const auto h = static_cast<std::uint32_t>(HashName(name));
  // A hue from the hash, kept light so that a tint still shows.
  const float hue = static_cast<float>(h % 360u) / 60.0f;
  // The second strongest channel rises and falls as hue crosses each sixth of the circle. A
  // remainder of 90 gives hue 1.5 and x 0.5, so case 1 yields (0.725, 1, 0.45) once lightened.
  const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = 1, g = x;
      break;
    case 1:
      r = x, g = 1;
      break;
    case 2:
      g = 1, b = x;
      break;
    case 3:
      g = x, b = 1;
      break;
    case 4:
      r = x, b = 1;
      break;
    default:
      r = 1, b = x;
      break;
  }
  constexpr float kLight = 0.45f;
  return Color(kLight + (1 - kLight) * r, kLight + (1 - kLight) * g, kLight + (1 - kLight) * b, 1);
}

Color ContrastColor(const Color& background) {
  // Green weighs most and blue least, so equally strong hues get different ink: the light blue
  // (0.45, 0.45, 1) comes to 0.51 and takes white, the light green to 0.77 and takes the dark.
  const float luma = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luma > 0.55f ? Color(0.12f, 0.12f, 0.16f, 1) : Color(1, 1, 1, 1);
}

}  // namespace platform::sdl
