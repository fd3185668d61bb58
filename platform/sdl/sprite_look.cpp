// Sprite colours and glyphs from names.
#include "platform/sdl/sprite_look.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "platform/anim/name_hash.h"

namespace platform::sdl {
namespace {

struct Symbol {
  std::string_view word;
  char32_t glyph;
};

// The first word found in the name wins, so longer, more telling words come first.
constexpr Symbol kSymbols[] = {
    {"close", U'\u2715'},   {"exit", U'\u2715'},   {"cancel", U'\u2715'}, {"pause", U'\u275A'},
    {"play", U'\u25B6'},    {"start", U'\u25B6'},  {"video", U'\u25B6'},  {"next", U'\u25B6'},
    {"right", U'\u25B6'},   {"back", U'\u25C0'},   {"return", U'\u25C0'}, {"prev", U'\u25C0'},
    {"left", U'\u25C0'},    {"up", U'\u25B2'},     {"down", U'\u25BC'},   {"heart", U'\u2665'},
    {"love", U'\u2665'},    {"star", U'\u2605'},   {"coin", U'\u25CF'},   {"gold", U'\u25CF'},
    {"music", U'\u266A'},   {"sound", U'\u266A'},  {"audio", U'\u266A'},  {"radio", U'\u266A'},
    {"setting", U'\u2699'}, {"option", U'\u2699'}, {"home", U'\u2302'},   {"house", U'\u2302'},
    {"share", U'\u21AA'},   {"ok", U'\u2713'},     {"yes", U'\u2713'},    {"check", U'\u2713'},
    {"sun", U'\u2600'},     {"moon", U'\u263E'},   {"sleep", U'\u263E'},  {"cloud", U'\u2601'},
    {"help", U'?'},         {"question", U'?'},    {"ball", U'\u25CF'},   {"more", U'\u2026'},
    {"flag", U'\u2691'},    {"time", U'\u231A'},   {"clock", U'\u231A'},  {"change", U'\u21C4'},
    {"swap", U'\u21C4'},    {"camera", U'\u25C9'}, {"photo", U'\u25C9'},  {"dice", U'\u2684'},
};

bool ContainsWord(std::string_view name, std::string_view word) {
  if (word.size() > name.size()) return false;
  for (std::size_t i = 0; i + word.size() <= name.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k) {
      same = std::tolower(static_cast<unsigned char>(name[i + k])) == word[k];
    }
    if (same) return true;
  }
  return false;
}

char32_t SymbolOf(std::string_view name) {
  for (const Symbol& s : kSymbols) {
    // Two-letter words only count as the whole name or a separated part ("btn_up", not "cup").
    if (s.word.size() <= 2) {
      for (std::size_t i = 0; i + s.word.size() <= name.size(); ++i) {
        const bool startOk = i == 0 || !std::isalpha(static_cast<unsigned char>(name[i - 1]));
        const std::size_t end = i + s.word.size();
        const bool endOk = end == name.size() || !std::isalpha(static_cast<unsigned char>(name[end]));
        if (startOk && endOk && ContainsWord(name.substr(i, s.word.size()), s.word)) return s.glyph;
      }
      continue;
    }
    if (ContainsWord(name, s.word)) return s.glyph;
  }
  return 0;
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

char32_t SpriteGlyph(std::string_view name) {
  if (char32_t symbol = SymbolOf(name)) return symbol;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      return static_cast<char32_t>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return 0;
}

bool SpriteHasSymbol(std::string_view name) {
  return SymbolOf(name) != 0;
}

Color ContrastColor(const Color& background) {
  const float luma = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luma > 0.55f ? Color(0.12f, 0.12f, 0.16f, 1) : Color(1, 1, 1, 1);
}

}  // namespace platform::sdl
