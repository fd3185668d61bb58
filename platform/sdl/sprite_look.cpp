// Sprite colours from names, glyphs from symbols.
#include "platform/sdl/sprite_look.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "platform/anim/name_hash.h"

namespace platform::sdl {
namespace {

struct Glyph {
  PictureSymbol symbol;
  std::string_view utf8;
};

constexpr Glyph kGlyphs[] = {
    {PictureSymbol::Close, "\u2715"},    {PictureSymbol::Pause, "\u275A\u275A"},
    {PictureSymbol::Play, "\u25B6"},     {PictureSymbol::Back, "\u25C0"},
    {PictureSymbol::Up, "\u25B2"},       {PictureSymbol::Down, "\u25BC"},
    {PictureSymbol::Heart, "\u2665"},    {PictureSymbol::Star, "\u2605"},
    {PictureSymbol::Coin, "\u25CF"},     {PictureSymbol::Music, "\u266A"},
    {PictureSymbol::Settings, "\u2699"}, {PictureSymbol::Home, "\u2302"},
    {PictureSymbol::Share, "\u21AA"},    {PictureSymbol::Check, "\u2713"},
    {PictureSymbol::Sun, "\u2600"},      {PictureSymbol::Moon, "\u263E"},
    {PictureSymbol::Cloud, "\u2601"},    {PictureSymbol::Help, "?"},
    {PictureSymbol::More, "\u2026"},     {PictureSymbol::Flag, "\u2691"},
    {PictureSymbol::Clock, "\u231A"},    {PictureSymbol::Swap, "\u21C4"},
    {PictureSymbol::Camera, "\u25C9"},   {PictureSymbol::Dice, "\u2684"},
};

// Empty for None.
std::string_view GlyphOf(PictureSymbol symbol) {
  for (const Glyph& g : kGlyphs) {
    if (g.symbol == symbol) return g.utf8;
  }
  return {};
}

}  // namespace

Color SpriteBaseColor(std::string_view name) {
  if (name.empty()) return Color::White();
  const auto h = static_cast<std::uint32_t>(HashName(name));
  // A hue from the hash, kept light so that a tint still shows.
  const float hue = static_cast<float>(h % 360u) / 60.0f;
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

SpriteMark SpriteGlyph(std::string_view name, PictureSymbol symbol) {
  SpriteMark mark;
  if (const std::string_view glyph = GlyphOf(symbol); !glyph.empty()) {
    glyph.copy(mark.utf8, sizeof(mark.utf8) - 1);
    return mark;
  }
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      mark.utf8[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      break;
    }
  }
  return mark;
}

Color ContrastColor(const Color& background) {
  const float luma = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luma > 0.55f ? Color(0.12f, 0.12f, 0.16f, 1) : Color(1, 1, 1, 1);
}

}  // namespace platform::sdl
